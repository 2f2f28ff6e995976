<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>trevalo::Commands</name>
    <message>
        <source>undo the last change</source>
        <translation>annuler la dernière modification</translation>
    </message>
    <message>
        <source>redo the last change undone</source>
        <translation>rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>copy the export&apos;s picture to the clipboard</source>
        <translation>copier l&apos;image de l&apos;export dans le presse-papiers</translation>
    </message>
    <message>
        <source>zoom the window in</source>
        <translation>agrandir la fenêtre</translation>
    </message>
    <message>
        <source>zoom the window out</source>
        <translation>réduire la fenêtre</translation>
    </message>
    <message>
        <source>back to the desktop&apos;s own size</source>
        <translation>revenir à la taille propre du bureau</translation>
    </message>
    <message>
        <source>copy the selected blocks</source>
        <translation>copier les blocs sélectionnés</translation>
    </message>
    <message>
        <source>cut the selected blocks</source>
        <translation>couper les blocs sélectionnés</translation>
    </message>
    <message>
        <source>paste blocks from the clipboard</source>
        <translation>coller des blocs depuis le presse-papiers</translation>
    </message>
    <message>
        <source>select every block</source>
        <translation>sélectionner tous les blocs</translation>
    </message>
    <message>
        <source>remove the selected blocks</source>
        <translation>supprimer les blocs sélectionnés</translation>
    </message>
    <message>
        <source>cancel a fill&apos;s drag, end the paste, or clear the selection</source>
        <translation>annuler le tracé d&apos;un remplissage, terminer le collage ou effacer la sélection</translation>
    </message>
    <message>
        <source>turn the pasted blocks half round</source>
        <translation>faire pivoter de 180° les blocs collés</translation>
    </message>
    <message>
        <source>mirror across x through the hovered cell: again for between it and the next, again for off</source>
        <translation>miroir selon x par la case survolée : encore une fois pour entre elle et la suivante, encore une fois pour l&apos;arrêter</translation>
    </message>
    <message>
        <source>mirror across y through the hovered cell, the same way</source>
        <translation>miroir selon y par la case survolée, de la même façon</translation>
    </message>
    <message>
        <source>the levels above the current one shown, faint or hidden, in turn</source>
        <translation>les niveaux au-dessus de l&apos;actuel montrés, estompés ou cachés, tour à tour</translation>
    </message>
    <message>
        <source>the hovered cell one along x: down and to the right</source>
        <translation>la case survolée d&apos;un cran le long de x : vers le bas et la droite</translation>
    </message>
    <message>
        <source>the hovered cell one back along x: up and to the left</source>
        <translation>la case survolée d&apos;un cran en arrière le long de x : vers le haut et la gauche</translation>
    </message>
    <message>
        <source>the hovered cell one along y: down and to the left</source>
        <translation>la case survolée d&apos;un cran le long de y : vers le bas et la gauche</translation>
    </message>
    <message>
        <source>the hovered cell one back along y: up and to the right</source>
        <translation>la case survolée d&apos;un cran en arrière le long de y : vers le haut et la droite</translation>
    </message>
    <message>
        <source>place at the hovered cell, as a left click does</source>
        <translation>poser sur la case survolée, comme un clic gauche</translation>
    </message>
    <message>
        <source>remove at the hovered cell, as a right click does</source>
        <translation>retirer de la case survolée, comme un clic droit</translation>
    </message>
    <message>
        <source>one level up</source>
        <translation>un niveau plus haut</translation>
    </message>
    <message>
        <source>one level down</source>
        <translation>un niveau plus bas</translation>
    </message>
    <message>
        <source>place cubes next</source>
        <translation>poser des cubes ensuite</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>place slabs next</source>
        <translation>poser des dalles ensuite</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Dalle</translation>
    </message>
    <message>
        <source>place ramps rising to the left next</source>
        <translation>poser des rampes montant vers la gauche ensuite</translation>
    </message>
    <message>
        <source>Ramp Rising Left</source>
        <translation>Rampe montant vers la gauche</translation>
    </message>
    <message>
        <source>place ramps rising to the right next</source>
        <translation>poser des rampes montant vers la droite ensuite</translation>
    </message>
    <message>
        <source>Ramp Rising Right</source>
        <translation>Rampe montant vers la droite</translation>
    </message>
    <message>
        <source>place a Face Block next</source>
        <translation>poser un bloc visage ensuite</translation>
    </message>
    <message>
        <source>put  &quot;Face Block&quot;</source>
        <translation>poser « bloc visage »</translation>
    </message>
    <message>
        <source>the next colour</source>
        <translation>la couleur suivante</translation>
    </message>
    <message>
        <source>the colour before</source>
        <translation>la couleur précédente</translation>
    </message>
    <message>
        <source>turn the scene half round</source>
        <translation>faire pivoter la scène de 180°</translation>
    </message>
    <message>
        <source>rotate 180</source>
        <translation>pivoter de 180</translation>
    </message>
    <message>
        <source>move the scene one cell to the lower right</source>
        <translation>déplacer la scène d&apos;une case vers le bas à droite</translation>
    </message>
    <message>
        <source>inc X</source>
        <translation>augmenter X</translation>
    </message>
    <message>
        <source>move the scene one cell to the upper left</source>
        <translation>déplacer la scène d&apos;une case vers le haut à gauche</translation>
    </message>
    <message>
        <source>dec X</source>
        <translation>diminuer X</translation>
    </message>
    <message>
        <source>move the scene one cell to the lower left</source>
        <translation>déplacer la scène d&apos;une case vers le bas à gauche</translation>
    </message>
    <message>
        <source>inc Y</source>
        <translation>augmenter Y</translation>
    </message>
    <message>
        <source>move the scene one cell to the upper right</source>
        <translation>déplacer la scène d&apos;une case vers le haut à droite</translation>
    </message>
    <message>
        <source>dec Y</source>
        <translation>diminuer Y</translation>
    </message>
    <message>
        <source>move the scene one level up</source>
        <translation>déplacer la scène d&apos;un niveau vers le haut</translation>
    </message>
    <message>
        <source>inc Z</source>
        <translation>augmenter Z</translation>
    </message>
    <message>
        <source>move the scene one level down</source>
        <translation>déplacer la scène d&apos;un niveau vers le bas</translation>
    </message>
    <message>
        <source>dec Z</source>
        <translation>diminuer Z</translation>
    </message>
    <message>
        <source>open a scene</source>
        <translation>ouvrir une scène</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Ouvrir une scène</translation>
    </message>
    <message>
        <source>save the scene to its file</source>
        <translation>enregistrer la scène dans son fichier</translation>
    </message>
    <message>
        <source>save the scene as a file</source>
        <translation>enregistrer la scène dans un fichier</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Enregistrer la scène</translation>
    </message>
    <message>
        <source>clear the scene</source>
        <translation>vider la scène</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle scène</translation>
    </message>
    <message>
        <source>the next floor colour</source>
        <translation>la couleur de sol suivante</translation>
    </message>
    <message>
        <source>Change Floor</source>
        <translation>Changer le sol</translation>
    </message>
    <message>
        <source>export a picture</source>
        <translation>exporter une image</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>open the pen&apos;s menu</source>
        <translation>ouvrir le menu du crayon</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>show every command and its keys</source>
        <translation>afficher toutes les commandes et leurs touches</translation>
    </message>
    <message>
        <source>close the window</source>
        <translation>fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the view a quarter of itself to the left</source>
        <translation>la vue d&apos;un quart d&apos;elle-même vers la gauche</translation>
    </message>
    <message>
        <source>the view a quarter of itself to the right</source>
        <translation>la vue d&apos;un quart d&apos;elle-même vers la droite</translation>
    </message>
    <message>
        <source>the view a quarter of itself up</source>
        <translation>la vue d&apos;un quart d&apos;elle-même vers le haut</translation>
    </message>
    <message>
        <source>the view a quarter of itself down</source>
        <translation>la vue d&apos;un quart d&apos;elle-même vers le bas</translation>
    </message>
    <message>
        <source>back to the window of the first start</source>
        <translation>revenir à la fenêtre du premier démarrage</translation>
    </message>
    <message>
        <source>fill the screen, or give it back</source>
        <translation>remplir l&apos;écran, ou le rendre</translation>
    </message>
    <message>
        <source>the view back at the window&apos;s zoom</source>
        <translation>la vue revient au zoom de la fenêtre</translation>
    </message>
    <message>
        <source>the whole floor in view, as large as it fits</source>
        <translation>tout le sol dans la vue, aussi grand qu&apos;il tient</translation>
    </message>
    <message>
        <source>zoom the view in</source>
        <translation>agrandir la vue</translation>
    </message>
    <message>
        <source>zoom the view out</source>
        <translation>réduire la vue</translation>
    </message>
    <message>
        <source>all the scene&apos;s colours: choose, add, change, import</source>
        <translation>toutes les couleurs de la scène : choisir, ajouter, modifier, importer</translation>
    </message>
    <message>
        <source>Colours…</source>
        <translation>Couleurs…</translation>
    </message>
</context>
<context>
    <name>trevalo::Dialogs</name>
    <message>
        <source>Save Bitmap(*.bmp)</source>
        <translation>Enregistrer en bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>blockfile (*.tr1)</source>
        <translation>Fichier de blocs (*.tr1)</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Ouvrir une scène</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Enregistrer la scène</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>« %1 » existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Save changes to the scene before closing?</source>
        <translation>Enregistrer les modifications de la scène avant de fermer ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Restore Scene?</source>
        <translation>Restaurer la scène ?</translation>
    </message>
    <message>
        <source>Trevalo did not close normally. Restore the unsaved scene?</source>
        <translation>Trevalo ne s&apos;est pas fermé normalement. Restaurer la scène non enregistrée ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Garder pour plus tard</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>The file changed on disk since Trevalo last read or wrote it.</source>
        <translation>Le fichier a été modifié sur le disque depuis que Trevalo l&apos;a lu ou écrit pour la dernière fois.</translation>
    </message>
    <message>
        <source>Replacing &quot;%1&quot; loses what was written to it since.</source>
        <translation>Remplacer « %1 » fait perdre ce qui y a été écrit depuis.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Discard All…</source>
        <translation>Tout abandonner…</translation>
    </message>
    <message>
        <source>Discard All?</source>
        <translation>Tout abandonner ?</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Tout abandonner</translation>
    </message>
    <message>
        <source>Discard every unsaved scene kept for recovery, %1 in all?</source>
        <translation>Abandonner toutes les scènes non enregistrées gardées pour la récupération, %1 en tout ?</translation>
    </message>
    <message>
        <source>They cannot be brought back.</source>
        <translation>Elles ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>Export Under Way</source>
        <translation>Export en cours</translation>
    </message>
    <message>
        <source>An export is still being written: wait for it, or cancel it and close?</source>
        <translation>Un export est encore en cours d&apos;écriture : l&apos;attendre, ou l&apos;annuler et fermer ?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Cancel It and Close</source>
        <translation>L&apos;annuler et fermer</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Laisser ouvert</translation>
    </message>
</context>
<context>
    <name>trevalo::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The &amp;view</source>
        <translation>La &amp;vue</translation>
    </message>
    <message>
        <source>The &amp;whole scene</source>
        <translation>La scène &amp;entière</translation>
    </message>
    <message>
        <source>The &amp;floor</source>
        <translation>Le &amp;sol</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>&amp;all</source>
        <translation>t&amp;ous</translation>
    </message>
    <message>
        <source>&amp;up to the current level</source>
        <translation>&amp;jusqu&apos;au niveau actuel</translation>
    </message>
    <message>
        <source>The levels above level %1 are left out.</source>
        <translation>Les niveaux au-dessus du niveau %1 sont omis.</translation>
    </message>
    <message>
        <source>&amp;Crop to blocks, with a margin of</source>
        <translation>&amp;Rogner aux blocs, avec une marge de</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>What:</source>
        <translation>Quoi :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveaux :</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Rognage :</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Only a PNG picture can be transparent.</source>
        <translation>Seule une image PNG peut être transparente.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>nothing to crop: no block is drawn</source>
        <translation>rien à rogner : aucun bloc n&apos;est dessiné</translation>
    </message>
</context>
<context>
    <name>trevalo::ExportRunner</name>
    <message>
        <source>clipboard</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <source>Copying the picture to the clipboard…</source>
        <translation>Copie de l&apos;image dans le presse-papiers…</translation>
    </message>
    <message>
        <source>Exporting the picture to &quot;%1&quot;…</source>
        <translation>Export de l&apos;image vers « %1 »…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The picture was already being put in place when the export was cancelled: &quot;%1&quot; holds the whole new picture.</source>
        <translation>L&apos;image était déjà mise en place quand l&apos;export a été annulé : « %1 » contient toute la nouvelle image.</translation>
    </message>
</context>
<context>
    <name>trevalo::Files</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file has other names (hard links), which replacing it would separate from it</source>
        <translation>Le fichier a d&apos;autres noms (liens physiques), que le remplacer séparerait de lui</translation>
    </message>
    <message>
        <source>the file is too large to be a scene</source>
        <translation>le fichier est trop grand pour être une scène</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>the folder belongs to another user</source>
        <translation>le dossier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>other users may write the folder</source>
        <translation>d&apos;autres utilisateurs peuvent écrire dans le dossier</translation>
    </message>
</context>
<context>
    <name>trevalo::Keys</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée du pavé</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>Pavé num. %1</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>touches</translation>
    </message>
    <message>
        <source>what they do</source>
        <translation>ce qu&apos;elles font</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
</context>
<context>
    <name>trevalo::Tmainform</name>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>BGcolor change</source>
        <translation>Changer la couleur du fond</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Types de blocs</translation>
    </message>
    <message>
        <source>the colour of the blocks placed next</source>
        <translation>la couleur des prochains blocs</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Save changes to the scene before clearing it?</source>
        <translation>Enregistrer les modifications de la scène avant de la vider ?</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>There is nothing to crop: no block is drawn.</source>
        <translation>Il n&apos;y a rien à rogner : aucun bloc n&apos;est dessiné.</translation>
    </message>
    <message>
        <source>Nothing to Export</source>
        <translation>Rien à exporter</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: the picture would be %2 × %3 pixels, more than %4 on a side or %5 MiB of pixels.</source>
        <translation>Impossible de créer le fichier « %1 » : l&apos;image ferait %2 × %3 pixels, plus de %4 de côté ou %5 Mio de pixels.</translation>
    </message>
    <message>
        <source>The clipboard holds no Trevalo scene.</source>
        <translation>Le presse-papiers ne contient aucune scène Trevalo.</translation>
    </message>
    <message>
        <source>Nothing to Paste</source>
        <translation>Rien à coller</translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy of the scene in &quot;%1&quot;: %2. Unsaved changes will be lost if Trevalo does not close normally.</source>
        <translation>Impossible de garder une copie de secours de la scène dans « %1 » : %2. Les modifications non enregistrées seront perdues si Trevalo ne se ferme pas normalement.</translation>
    </message>
    <message>
        <source>The scene has never been saved.</source>
        <translation>La scène n&apos;a jamais été enregistrée.</translation>
    </message>
    <message>
        <source>The scene was last saved as &quot;%1&quot;.</source>
        <translation>La scène a été enregistrée en dernier sous « %1 ».</translation>
    </message>
    <message>
        <source>The scene was opened from &quot;%1&quot;.</source>
        <translation>La scène a été ouverte depuis « %1 ».</translation>
    </message>
    <message>
        <source>A recovery copy of a scene could not be read and was set aside as %1.</source>
        <translation>Une copie de secours d&apos;une scène n&apos;a pas pu être lue et a été mise de côté sous %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n recovery copies of scenes could not be read and were set aside as %1.</source>
        <translation>
            <numerusform>%n copie de secours d&apos;une scène n&apos;a pas pu être lue et a été mise de côté sous %1.</numerusform>
            <numerusform>%n copies de secours de scènes n&apos;ont pas pu être lues et ont été mises de côté sous %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scene had never been saved. It was last changed on %1.</source>
        <translation>La scène n&apos;avait jamais été enregistrée. Elle a été modifiée en dernier le %1.</translation>
    </message>
    <message>
        <source>The scene of &quot;%1&quot;, last changed on %2.</source>
        <translation>La scène de « %1 », modifiée en dernier le %2.</translation>
    </message>
    <message>
        <source>1 other unsaved scene waits for a later start.</source>
        <translation>Une autre scène non enregistrée attend un prochain démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>%n other unsaved scenes wait for later starts.</source>
        <translation>
            <numerusform>%n autre scène non enregistrée attend un prochain démarrage.</numerusform>
            <numerusform>%n autres scènes non enregistrées attendent de prochains démarrages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring it does not open &quot;%1&quot;.</source>
        <translation>La restaurer n&apos;ouvre pas « %1 ».</translation>
    </message>
    <message>
        <source>Save changes to the scene before opening another?</source>
        <translation>Enregistrer les modifications de la scène avant d&apos;en ouvrir une autre ?</translation>
    </message>
    <message>
        <source>Recovery copies are kept again in &quot;%1&quot;.</source>
        <translation>Les copies de secours sont de nouveau gardées dans « %1 ».</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>The recovery copy of the scene in &quot;%1&quot; could not be removed, nor noted as no longer needed: the next start may offer it again.</source>
        <translation>La copie de secours de la scène dans « %1 » n&apos;a pu être ni supprimée ni notée comme inutile : le prochain démarrage la proposera peut-être de nouveau.</translation>
    </message>
    <message>
        <source>The scene had never been saved.</source>
        <translation>La scène n&apos;avait jamais été enregistrée.</translation>
    </message>
    <message>
        <source>The scene of &quot;%1&quot;.</source>
        <translation>La scène de « %1 ».</translation>
    </message>
</context>
<context>
    <name>trevalo::Tsubform</name>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Trevalo is starting</source>
        <translation>Démarrage de Trevalo</translation>
    </message>
</context>
<context>
    <name>trevalo::Words</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>red cube</source>
        <translation>cube rouge</translation>
    </message>
    <message>
        <source>yellow cube</source>
        <translation>cube jaune</translation>
    </message>
    <message>
        <source>blue cube</source>
        <translation>cube bleu</translation>
    </message>
    <message>
        <source>green cube</source>
        <translation>cube vert</translation>
    </message>
    <message>
        <source>white cube</source>
        <translation>cube blanc</translation>
    </message>
    <message>
        <source>black cube</source>
        <translation>cube noir</translation>
    </message>
    <message>
        <source>red slab</source>
        <translation>dalle rouge</translation>
    </message>
    <message>
        <source>yellow slab</source>
        <translation>dalle jaune</translation>
    </message>
    <message>
        <source>blue slab</source>
        <translation>dalle bleue</translation>
    </message>
    <message>
        <source>green slab</source>
        <translation>dalle verte</translation>
    </message>
    <message>
        <source>white slab</source>
        <translation>dalle blanche</translation>
    </message>
    <message>
        <source>black slab</source>
        <translation>dalle noire</translation>
    </message>
    <message>
        <source>red ramp rising left</source>
        <translation>rampe rouge montant vers la gauche</translation>
    </message>
    <message>
        <source>yellow ramp rising left</source>
        <translation>rampe jaune montant vers la gauche</translation>
    </message>
    <message>
        <source>blue ramp rising left</source>
        <translation>rampe bleue montant vers la gauche</translation>
    </message>
    <message>
        <source>green ramp rising left</source>
        <translation>rampe verte montant vers la gauche</translation>
    </message>
    <message>
        <source>white ramp rising left</source>
        <translation>rampe blanche montant vers la gauche</translation>
    </message>
    <message>
        <source>black ramp rising left</source>
        <translation>rampe noire montant vers la gauche</translation>
    </message>
    <message>
        <source>red ramp rising right</source>
        <translation>rampe rouge montant vers la droite</translation>
    </message>
    <message>
        <source>yellow ramp rising right</source>
        <translation>rampe jaune montant vers la droite</translation>
    </message>
    <message>
        <source>blue ramp rising right</source>
        <translation>rampe bleue montant vers la droite</translation>
    </message>
    <message>
        <source>green ramp rising right</source>
        <translation>rampe verte montant vers la droite</translation>
    </message>
    <message>
        <source>white ramp rising right</source>
        <translation>rampe blanche montant vers la droite</translation>
    </message>
    <message>
        <source>black ramp rising right</source>
        <translation>rampe noire montant vers la droite</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>cube</translation>
    </message>
    <message>
        <source>slab</source>
        <translation>dalle</translation>
    </message>
    <message>
        <source>ramp rising left</source>
        <translation>rampe montant vers la gauche</translation>
    </message>
    <message>
        <source>ramp rising right</source>
        <translation>rampe montant vers la droite</translation>
    </message>
    <message>
        <source>Face Block</source>
        <translation>bloc visage</translation>
    </message>
    <message>
        <source>x:%1 y:%2 level %3: %4</source>
        <translation>x:%1 y:%2 niveau %3 : %4</translation>
    </message>
    <message>
        <source>a block&apos;s colour names no block or no colour</source>
        <translation>la couleur d&apos;un bloc ne désigne aucun bloc ou aucune couleur</translation>
    </message>
    <message>
        <source>a colour comes before the number of colours</source>
        <translation>une couleur vient avant le nombre de couleurs</translation>
    </message>
    <message>
        <source>a colour is not written as rrggbb</source>
        <translation>une couleur n&apos;est pas écrite sous la forme rrggbb</translation>
    </message>
    <message>
        <source>the number of colours is given twice</source>
        <translation>le nombre de couleurs est donné deux fois</translation>
    </message>
    <message>
        <source>the number of colours is not one from 1 to 256</source>
        <translation>le nombre de couleurs n&apos;est pas compris entre 1 et 256</translation>
    </message>
    <message>
        <source>there are fewer colours than the number says</source>
        <translation>il y a moins de couleurs que le nombre ne l&apos;indique</translation>
    </message>
    <message>
        <source>there are more colours than the number says</source>
        <translation>il y a plus de couleurs que le nombre ne l&apos;indique</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The scene&apos;s colours could not be read: line %1: %2. Its blocks are shown in the preset colours nearest to them.</source>
        <translation>Les couleurs de la scène n&apos;ont pas pu être lues : ligne %1 : %2. Ses blocs s&apos;affichent dans les couleurs de base les plus proches.</translation>
    </message>
    <message>
        <source>This is not a palette file of the kind its name says.</source>
        <translation>Ce n&apos;est pas un fichier de palette du type qu&apos;indique son nom.</translation>
    </message>
    <message>
        <source>Line %1 of the palette file is not a colour.</source>
        <translation>La ligne %1 du fichier de palette n&apos;est pas une couleur.</translation>
    </message>
    <message>
        <source>The palette file holds no colours.</source>
        <translation>Le fichier de palette ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>The palette file holds %1 colours; a scene holds at most %2.</source>
        <translation>Le fichier de palette contient %1 couleurs ; une scène en compte au plus %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>brun foncé</translation>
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
        <translation>or</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>vert menthe</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>sarcelle foncé</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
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
        <translation>Les %1 couleurs du fichier ne tiennent pas : une scène compte au plus %2 couleurs, et il reste de la place pour %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour code: write it as #rrggbb.</source>
        <translation>« %1 » n&apos;est pas un code de couleur : écrivez-le sous la forme #rrggbb.</translation>
    </message>
    <message>
        <source>#rrggbb codes, one per line or apart by spaces or commas</source>
        <translation>codes #rrggbb, un par ligne ou séparés par des espaces ou des virgules</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>&amp;Plus tôt</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>A scene holds at most %1 colours; there is room for %2 more.</source>
        <translation>Une scène compte au plus %1 couleurs ; il reste de la place pour %2.</translation>
    </message>
    <message>
        <source>Add the &amp;codes</source>
        <translation>Ajouter les &amp;codes</translation>
    </message>
    <message>
        <source>Blocks are in this colour. Which colour do they take instead?</source>
        <translation>Des blocs sont de cette couleur. Quelle couleur prennent-ils à la place ?</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Colour codes</source>
        <translation>Codes de couleur</translation>
    </message>
    <message>
        <source>Colour of the blocks</source>
        <translation>Couleur des blocs</translation>
    </message>
    <message>
        <source>Colours of the scene</source>
        <translation>Couleurs de la scène</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Export the Colours</source>
        <translation>Exporter les couleurs</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl);;Colour codes (*.hex);;JASC palette (*.pal)</source>
        <translation>Palette GIMP (*.gpl);;Codes de couleur (*.hex);;Palette JASC (*.pal)</translation>
    </message>
    <message>
        <source>Import Colours</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Palette files (*.gpl *.hex *.pal *.png);;All files (*)</source>
        <translation>Fichiers de palette (*.gpl *.hex *.pal *.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Remove a Colour</source>
        <translation>Retirer une couleur</translation>
    </message>
    <message>
        <source>The colours are exported as .gpl, .hex or .pal.</source>
        <translation>Les couleurs s&apos;exportent en .gpl, .hex ou .pal.</translation>
    </message>
    <message>
        <source>Co&amp;des:</source>
        <translation>Co&amp;des :</translation>
    </message>
</context>
</TS>
