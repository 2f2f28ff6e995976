<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>trevalo::Commands</name>
    <message>
        <source>undo the last change</source>
        <translation>die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>redo the last change undone</source>
        <translation>die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>copy the export&apos;s picture to the clipboard</source>
        <translation>das Bild des Exports in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>zoom the window in</source>
        <translation>das Fenster vergrößern</translation>
    </message>
    <message>
        <source>zoom the window out</source>
        <translation>das Fenster verkleinern</translation>
    </message>
    <message>
        <source>back to the desktop&apos;s own size</source>
        <translation>zurück zur Größe des Desktops</translation>
    </message>
    <message>
        <source>copy the selected blocks</source>
        <translation>die ausgewählten Blöcke kopieren</translation>
    </message>
    <message>
        <source>cut the selected blocks</source>
        <translation>die ausgewählten Blöcke ausschneiden</translation>
    </message>
    <message>
        <source>paste blocks from the clipboard</source>
        <translation>Blöcke aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>select every block</source>
        <translation>alle Blöcke auswählen</translation>
    </message>
    <message>
        <source>remove the selected blocks</source>
        <translation>die ausgewählten Blöcke entfernen</translation>
    </message>
    <message>
        <source>cancel a fill&apos;s drag, end the paste, or clear the selection</source>
        <translation>das Aufziehen einer Füllung abbrechen, das Einfügen beenden oder die Auswahl aufheben</translation>
    </message>
    <message>
        <source>turn the pasted blocks half round</source>
        <translation>die eingefügten Blöcke um 180° drehen</translation>
    </message>
    <message>
        <source>mirror across x through the hovered cell: again for between it and the next, again for off</source>
        <translation>entlang x an der markierten Zelle spiegeln: noch einmal für zwischen ihr und der nächsten, noch einmal für aus</translation>
    </message>
    <message>
        <source>mirror across y through the hovered cell, the same way</source>
        <translation>entlang y an der markierten Zelle spiegeln, ebenso</translation>
    </message>
    <message>
        <source>the levels above the current one shown, faint or hidden, in turn</source>
        <translation>die Ebenen über der aktuellen der Reihe nach gezeigt, blass oder verborgen</translation>
    </message>
    <message>
        <source>the hovered cell one along x: down and to the right</source>
        <translation>die markierte Zelle eins weiter entlang x: nach rechts unten</translation>
    </message>
    <message>
        <source>the hovered cell one back along x: up and to the left</source>
        <translation>die markierte Zelle eins zurück entlang x: nach links oben</translation>
    </message>
    <message>
        <source>the hovered cell one along y: down and to the left</source>
        <translation>die markierte Zelle eins weiter entlang y: nach links unten</translation>
    </message>
    <message>
        <source>the hovered cell one back along y: up and to the right</source>
        <translation>die markierte Zelle eins zurück entlang y: nach rechts oben</translation>
    </message>
    <message>
        <source>place at the hovered cell, as a left click does</source>
        <translation>an der markierten Zelle setzen, wie ein Linksklick</translation>
    </message>
    <message>
        <source>remove at the hovered cell, as a right click does</source>
        <translation>an der markierten Zelle entfernen, wie ein Rechtsklick</translation>
    </message>
    <message>
        <source>one level up</source>
        <translation>eine Ebene höher</translation>
    </message>
    <message>
        <source>one level down</source>
        <translation>eine Ebene tiefer</translation>
    </message>
    <message>
        <source>place cubes next</source>
        <translation>als Nächstes Würfel setzen</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>place slabs next</source>
        <translation>als Nächstes Platten setzen</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>place ramps rising to the left next</source>
        <translation>als Nächstes nach links ansteigende Rampen setzen</translation>
    </message>
    <message>
        <source>Ramp Rising Left</source>
        <translation>Rampe nach links ansteigend</translation>
    </message>
    <message>
        <source>place ramps rising to the right next</source>
        <translation>als Nächstes nach rechts ansteigende Rampen setzen</translation>
    </message>
    <message>
        <source>Ramp Rising Right</source>
        <translation>Rampe nach rechts ansteigend</translation>
    </message>
    <message>
        <source>place a Face Block next</source>
        <translation>als Nächstes einen Gesichtsblock setzen</translation>
    </message>
    <message>
        <source>put  &quot;Face Block&quot;</source>
        <translation>„Gesichtsblock“ setzen</translation>
    </message>
    <message>
        <source>the next colour</source>
        <translation>die nächste Farbe</translation>
    </message>
    <message>
        <source>the colour before</source>
        <translation>die vorige Farbe</translation>
    </message>
    <message>
        <source>turn the scene half round</source>
        <translation>die Szene um 180° drehen</translation>
    </message>
    <message>
        <source>rotate 180</source>
        <translation>um 180 drehen</translation>
    </message>
    <message>
        <source>move the scene one cell to the lower right</source>
        <translation>die Szene eine Zelle nach rechts unten schieben</translation>
    </message>
    <message>
        <source>inc X</source>
        <translation>X erhöhen</translation>
    </message>
    <message>
        <source>move the scene one cell to the upper left</source>
        <translation>die Szene eine Zelle nach links oben schieben</translation>
    </message>
    <message>
        <source>dec X</source>
        <translation>X verringern</translation>
    </message>
    <message>
        <source>move the scene one cell to the lower left</source>
        <translation>die Szene eine Zelle nach links unten schieben</translation>
    </message>
    <message>
        <source>inc Y</source>
        <translation>Y erhöhen</translation>
    </message>
    <message>
        <source>move the scene one cell to the upper right</source>
        <translation>die Szene eine Zelle nach rechts oben schieben</translation>
    </message>
    <message>
        <source>dec Y</source>
        <translation>Y verringern</translation>
    </message>
    <message>
        <source>move the scene one level up</source>
        <translation>die Szene eine Ebene nach oben schieben</translation>
    </message>
    <message>
        <source>inc Z</source>
        <translation>Z erhöhen</translation>
    </message>
    <message>
        <source>move the scene one level down</source>
        <translation>die Szene eine Ebene nach unten schieben</translation>
    </message>
    <message>
        <source>dec Z</source>
        <translation>Z verringern</translation>
    </message>
    <message>
        <source>open a scene</source>
        <translation>eine Szene öffnen</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>save the scene to its file</source>
        <translation>die Szene in ihrer Datei speichern</translation>
    </message>
    <message>
        <source>save the scene as a file</source>
        <translation>die Szene als Datei speichern</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>clear the scene</source>
        <translation>die Szene leeren</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>the next floor colour</source>
        <translation>die nächste Bodenfarbe</translation>
    </message>
    <message>
        <source>Change Floor</source>
        <translation>Boden wechseln</translation>
    </message>
    <message>
        <source>export a picture</source>
        <translation>ein Bild exportieren</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>open the pen&apos;s menu</source>
        <translation>das Menü des Stifts öffnen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>show every command and its keys</source>
        <translation>alle Befehle und ihre Tasten zeigen</translation>
    </message>
    <message>
        <source>close the window</source>
        <translation>das Fenster schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the view a quarter of itself to the left</source>
        <translation>die Ansicht um ein Viertel ihrer selbst nach links</translation>
    </message>
    <message>
        <source>the view a quarter of itself to the right</source>
        <translation>die Ansicht um ein Viertel ihrer selbst nach rechts</translation>
    </message>
    <message>
        <source>the view a quarter of itself up</source>
        <translation>die Ansicht um ein Viertel ihrer selbst nach oben</translation>
    </message>
    <message>
        <source>the view a quarter of itself down</source>
        <translation>die Ansicht um ein Viertel ihrer selbst nach unten</translation>
    </message>
    <message>
        <source>back to the window of the first start</source>
        <translation>zurück zum Fenster des ersten Starts</translation>
    </message>
    <message>
        <source>fill the screen, or give it back</source>
        <translation>den Bildschirm füllen oder ihn freigeben</translation>
    </message>
    <message>
        <source>the view back at the window&apos;s zoom</source>
        <translation>die Ansicht zurück in der Vergrößerung des Fensters</translation>
    </message>
    <message>
        <source>the whole floor in view, as large as it fits</source>
        <translation>der ganze Boden in der Ansicht, so groß er passt</translation>
    </message>
    <message>
        <source>zoom the view in</source>
        <translation>die Ansicht vergrößern</translation>
    </message>
    <message>
        <source>zoom the view out</source>
        <translation>die Ansicht verkleinern</translation>
    </message>
    <message>
        <source>all the scene&apos;s colours: choose, add, change, import</source>
        <translation>alle Farben der Szene: wählen, hinzufügen, ändern, importieren</translation>
    </message>
    <message>
        <source>Colours…</source>
        <translation>Farben…</translation>
    </message>
</context>
<context>
    <name>trevalo::Dialogs</name>
    <message>
        <source>Save Bitmap(*.bmp)</source>
        <translation>Bitmap speichern (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>blockfile (*.tr1)</source>
        <translation>Blockdatei (*.tr1)</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save changes to the scene before closing?</source>
        <translation>Änderungen an der Szene vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Restore Scene?</source>
        <translation>Szene wiederherstellen?</translation>
    </message>
    <message>
        <source>Trevalo did not close normally. Restore the unsaved scene?</source>
        <translation>Trevalo wurde nicht normal beendet. Die nicht gespeicherte Szene wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Für später aufheben</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>The file changed on disk since Trevalo last read or wrote it.</source>
        <translation>Die Datei wurde auf dem Datenträger geändert, seit Trevalo sie zuletzt gelesen oder geschrieben hat.</translation>
    </message>
    <message>
        <source>Replacing &quot;%1&quot; loses what was written to it since.</source>
        <translation>Wer „%1“ ersetzt, verliert, was seither hineingeschrieben wurde.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Discard All…</source>
        <translation>Alle verwerfen…</translation>
    </message>
    <message>
        <source>Discard All?</source>
        <translation>Alle verwerfen?</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>Discard every unsaved scene kept for recovery, %1 in all?</source>
        <translation>Alle für die Wiederherstellung aufbewahrten ungespeicherten Szenen verwerfen, insgesamt %1?</translation>
    </message>
    <message>
        <source>They cannot be brought back.</source>
        <translation>Sie lassen sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Export Under Way</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>An export is still being written: wait for it, or cancel it and close?</source>
        <translation>Ein Export wird noch geschrieben: darauf warten, oder ihn abbrechen und schließen?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel It and Close</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Offen lassen</translation>
    </message>
</context>
<context>
    <name>trevalo::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The &amp;view</source>
        <translation>Die &amp;Ansicht</translation>
    </message>
    <message>
        <source>The &amp;whole scene</source>
        <translation>Die &amp;ganze Szene</translation>
    </message>
    <message>
        <source>The &amp;floor</source>
        <translation>Der &amp;Boden</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>&amp;all</source>
        <translation>a&amp;lle</translation>
    </message>
    <message>
        <source>&amp;up to the current level</source>
        <translation>bis zur a&amp;ktuellen Ebene</translation>
    </message>
    <message>
        <source>The levels above level %1 are left out.</source>
        <translation>Die Ebenen über Ebene %1 werden weggelassen.</translation>
    </message>
    <message>
        <source>&amp;Crop to blocks, with a margin of</source>
        <translation>Auf die Blöcke &amp;zuschneiden, mit einem Rand von</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>What:</source>
        <translation>Was:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Ebenen:</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Zuschnitt:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Vergrößerung:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Only a PNG picture can be transparent.</source>
        <translation>Nur ein PNG-Bild kann transparent sein.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>nothing to crop: no block is drawn</source>
        <translation>nichts zuzuschneiden: kein Block ist gezeichnet</translation>
    </message>
</context>
<context>
    <name>trevalo::ExportRunner</name>
    <message>
        <source>clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Copying the picture to the clipboard…</source>
        <translation>Das Bild wird in die Zwischenablage kopiert …</translation>
    </message>
    <message>
        <source>Exporting the picture to &quot;%1&quot;…</source>
        <translation>Das Bild wird nach „%1“ exportiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The picture was already being put in place when the export was cancelled: &quot;%1&quot; holds the whole new picture.</source>
        <translation>Das Bild wurde schon an seinen Platz gelegt, als der Export abgebrochen wurde: „%1“ enthält das ganze neue Bild.</translation>
    </message>
</context>
<context>
    <name>trevalo::Files</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file has other names (hard links), which replacing it would separate from it</source>
        <translation>Die Datei hat weitere Namen (harte Links), die beim Ersetzen von ihr getrennt würden</translation>
    </message>
    <message>
        <source>the file is too large to be a scene</source>
        <translation>die Datei ist zu groß für eine Szene</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the folder belongs to another user</source>
        <translation>der Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users may write the folder</source>
        <translation>andere Benutzer dürfen in den Ordner schreiben</translation>
    </message>
</context>
<context>
    <name>trevalo::Keys</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>Ziffernblock %1</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>what they do</source>
        <translation>was sie tun</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
</context>
<context>
    <name>trevalo::Tmainform</name>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>BGcolor change</source>
        <translation>Hintergrundfarbe wechseln</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Blockarten</translation>
    </message>
    <message>
        <source>the colour of the blocks placed next</source>
        <translation>die Farbe der nächsten Blöcke</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Save changes to the scene before clearing it?</source>
        <translation>Änderungen an der Szene vor dem Leeren speichern?</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is nothing to crop: no block is drawn.</source>
        <translation>Es gibt nichts zuzuschneiden: Kein Block ist gezeichnet.</translation>
    </message>
    <message>
        <source>Nothing to Export</source>
        <translation>Nichts zu exportieren</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: the picture would be %2 × %3 pixels, more than %4 on a side or %5 MiB of pixels.</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: Das Bild hätte %2 × %3 Pixel, mehr als %4 auf einer Seite oder %5 MiB an Pixeln.</translation>
    </message>
    <message>
        <source>The clipboard holds no Trevalo scene.</source>
        <translation>Die Zwischenablage enthält keine Trevalo-Szene.</translation>
    </message>
    <message>
        <source>Nothing to Paste</source>
        <translation>Nichts einzufügen</translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy of the scene in &quot;%1&quot;: %2. Unsaved changes will be lost if Trevalo does not close normally.</source>
        <translation>Im Ordner „%1“ kann keine Sicherungskopie der Szene angelegt werden: %2. Nicht gespeicherte Änderungen gehen verloren, wenn Trevalo nicht normal beendet wird.</translation>
    </message>
    <message>
        <source>The scene has never been saved.</source>
        <translation>Die Szene wurde noch nie gespeichert.</translation>
    </message>
    <message>
        <source>The scene was last saved as &quot;%1&quot;.</source>
        <translation>Die Szene wurde zuletzt als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The scene was opened from &quot;%1&quot;.</source>
        <translation>Die Szene wurde aus „%1“ geöffnet.</translation>
    </message>
    <message>
        <source>A recovery copy of a scene could not be read and was set aside as %1.</source>
        <translation>Eine Sicherungskopie einer Szene konnte nicht gelesen werden und wurde als %1 beiseitegelegt.</translation>
    </message>
    <message numerus="yes">
        <source>%n recovery copies of scenes could not be read and were set aside as %1.</source>
        <translation>
            <numerusform>%n Sicherungskopie einer Szene konnte nicht gelesen werden und wurde als %1 beiseitegelegt.</numerusform>
            <numerusform>%n Sicherungskopien von Szenen konnten nicht gelesen werden und wurden als %1 beiseitegelegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scene had never been saved. It was last changed on %1.</source>
        <translation>Die Szene wurde nie gespeichert. Sie wurde zuletzt am %1 geändert.</translation>
    </message>
    <message>
        <source>The scene of &quot;%1&quot;, last changed on %2.</source>
        <translation>Die Szene aus „%1“, zuletzt geändert am %2.</translation>
    </message>
    <message>
        <source>1 other unsaved scene waits for a later start.</source>
        <translation>Eine weitere nicht gespeicherte Szene wartet auf einen späteren Start.</translation>
    </message>
    <message numerus="yes">
        <source>%n other unsaved scenes wait for later starts.</source>
        <translation>
            <numerusform>%n weitere nicht gespeicherte Szene wartet auf einen späteren Start.</numerusform>
            <numerusform>%n weitere nicht gespeicherte Szenen warten auf spätere Starts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring it does not open &quot;%1&quot;.</source>
        <translation>Beim Wiederherstellen wird „%1“ nicht geöffnet.</translation>
    </message>
    <message>
        <source>Save changes to the scene before opening another?</source>
        <translation>Änderungen an der Szene speichern, bevor eine andere geöffnet wird?</translation>
    </message>
    <message>
        <source>Recovery copies are kept again in &quot;%1&quot;.</source>
        <translation>Sicherungskopien werden wieder im Ordner „%1“ angelegt.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>The recovery copy of the scene in &quot;%1&quot; could not be removed, nor noted as no longer needed: the next start may offer it again.</source>
        <translation>Die Sicherungskopie der Szene im Ordner „%1“ konnte weder entfernt noch als nicht mehr nötig vermerkt werden: Der nächste Start bietet sie vielleicht wieder an.</translation>
    </message>
    <message>
        <source>The scene had never been saved.</source>
        <translation>Die Szene wurde nie gespeichert.</translation>
    </message>
    <message>
        <source>The scene of &quot;%1&quot;.</source>
        <translation>Die Szene aus „%1“.</translation>
    </message>
</context>
<context>
    <name>trevalo::Tsubform</name>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>Trevalo is starting</source>
        <translation>Trevalo startet</translation>
    </message>
</context>
<context>
    <name>trevalo::Words</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>red cube</source>
        <translation>roter Würfel</translation>
    </message>
    <message>
        <source>yellow cube</source>
        <translation>gelber Würfel</translation>
    </message>
    <message>
        <source>blue cube</source>
        <translation>blauer Würfel</translation>
    </message>
    <message>
        <source>green cube</source>
        <translation>grüner Würfel</translation>
    </message>
    <message>
        <source>white cube</source>
        <translation>weißer Würfel</translation>
    </message>
    <message>
        <source>black cube</source>
        <translation>schwarzer Würfel</translation>
    </message>
    <message>
        <source>red slab</source>
        <translation>rote Platte</translation>
    </message>
    <message>
        <source>yellow slab</source>
        <translation>gelbe Platte</translation>
    </message>
    <message>
        <source>blue slab</source>
        <translation>blaue Platte</translation>
    </message>
    <message>
        <source>green slab</source>
        <translation>grüne Platte</translation>
    </message>
    <message>
        <source>white slab</source>
        <translation>weiße Platte</translation>
    </message>
    <message>
        <source>black slab</source>
        <translation>schwarze Platte</translation>
    </message>
    <message>
        <source>red ramp rising left</source>
        <translation>rote, nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>yellow ramp rising left</source>
        <translation>gelbe, nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>blue ramp rising left</source>
        <translation>blaue, nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>green ramp rising left</source>
        <translation>grüne, nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>white ramp rising left</source>
        <translation>weiße, nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>black ramp rising left</source>
        <translation>schwarze, nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>red ramp rising right</source>
        <translation>rote, nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>yellow ramp rising right</source>
        <translation>gelbe, nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>blue ramp rising right</source>
        <translation>blaue, nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>green ramp rising right</source>
        <translation>grüne, nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>white ramp rising right</source>
        <translation>weiße, nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>black ramp rising right</source>
        <translation>schwarze, nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>slab</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>ramp rising left</source>
        <translation>nach links ansteigende Rampe</translation>
    </message>
    <message>
        <source>ramp rising right</source>
        <translation>nach rechts ansteigende Rampe</translation>
    </message>
    <message>
        <source>Face Block</source>
        <translation>Gesichtsblock</translation>
    </message>
    <message>
        <source>x:%1 y:%2 level %3: %4</source>
        <translation>x:%1 y:%2 Ebene %3: %4</translation>
    </message>
    <message>
        <source>a block&apos;s colour names no block or no colour</source>
        <translation>die Farbe eines Blocks nennt keinen Block oder keine Farbe</translation>
    </message>
    <message>
        <source>a colour comes before the number of colours</source>
        <translation>eine Farbe steht vor der Anzahl der Farben</translation>
    </message>
    <message>
        <source>a colour is not written as rrggbb</source>
        <translation>eine Farbe ist nicht als rrggbb geschrieben</translation>
    </message>
    <message>
        <source>the number of colours is given twice</source>
        <translation>die Anzahl der Farben steht zweimal da</translation>
    </message>
    <message>
        <source>the number of colours is not one from 1 to 256</source>
        <translation>die Anzahl der Farben ist keine Zahl von 1 bis 256</translation>
    </message>
    <message>
        <source>there are fewer colours than the number says</source>
        <translation>es gibt weniger Farben, als die Anzahl sagt</translation>
    </message>
    <message>
        <source>there are more colours than the number says</source>
        <translation>es gibt mehr Farben, als die Anzahl sagt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The scene&apos;s colours could not be read: line %1: %2. Its blocks are shown in the preset colours nearest to them.</source>
        <translation>Die Farben der Szene ließen sich nicht lesen: Zeile %1: %2. Ihre Blöcke erscheinen in den nächstgelegenen Grundfarben.</translation>
    </message>
    <message>
        <source>This is not a palette file of the kind its name says.</source>
        <translation>Dies ist keine Palettendatei der Art, die ihr Name sagt.</translation>
    </message>
    <message>
        <source>Line %1 of the palette file is not a colour.</source>
        <translation>Zeile %1 der Palettendatei ist keine Farbe.</translation>
    </message>
    <message>
        <source>The palette file holds no colours.</source>
        <translation>Die Palettendatei enthält keine Farben.</translation>
    </message>
    <message>
        <source>The palette file holds %1 colours; a scene holds at most %2.</source>
        <translation>Die Palettendatei enthält %1 Farben; eine Szene fasst höchstens %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>lachsrot</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>dunkelbraun</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limettengrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>mintgrün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>dunkles Blaugrün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purpur</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
</context>
<context>
    <name>trevalo::ColorsDialog</name>
    <message>
        <source>The file&apos;s %1 colours do not fit: a scene holds at most %2 colours, and there is room for %3 more.</source>
        <translation>Die %1 Farben der Datei passen nicht: Eine Szene fasst höchstens %2 Farben, und es ist Platz für %3 weitere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour code: write it as #rrggbb.</source>
        <translation>„%1“ ist kein Farbcode: Schreiben Sie ihn als #rrggbb.</translation>
    </message>
    <message>
        <source>#rrggbb codes, one per line or apart by spaces or commas</source>
        <translation>#rrggbb-Codes, einer pro Zeile oder durch Leerzeichen oder Kommas getrennt</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>&amp;Früher</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>A scene holds at most %1 colours; there is room for %2 more.</source>
        <translation>Eine Szene fasst höchstens %1 Farben; es ist Platz für %2 weitere.</translation>
    </message>
    <message>
        <source>Add the &amp;codes</source>
        <translation>&amp;Codes hinzufügen</translation>
    </message>
    <message>
        <source>Blocks are in this colour. Which colour do they take instead?</source>
        <translation>Blöcke haben diese Farbe. Welche Farbe sollen sie stattdessen bekommen?</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Colour codes</source>
        <translation>Farbcodes</translation>
    </message>
    <message>
        <source>Colour of the blocks</source>
        <translation>Farbe der Blöcke</translation>
    </message>
    <message>
        <source>Colours of the scene</source>
        <translation>Farben der Szene</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export the Colours</source>
        <translation>Farben exportieren</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl);;Colour codes (*.hex);;JASC palette (*.pal)</source>
        <translation>GIMP-Palette (*.gpl);;Farbcodes (*.hex);;JASC-Palette (*.pal)</translation>
    </message>
    <message>
        <source>Import Colours</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.hex *.pal *.png);;All files (*)</source>
        <translation>Palettendateien (*.gpl *.hex *.pal *.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Remove a Colour</source>
        <translation>Farbe entfernen</translation>
    </message>
    <message>
        <source>The colours are exported as .gpl, .hex or .pal.</source>
        <translation>Die Farben werden als .gpl, .hex oder .pal exportiert.</translation>
    </message>
    <message>
        <source>Co&amp;des:</source>
        <translation>Co&amp;des:</translation>
    </message>
</context>
</TS>
