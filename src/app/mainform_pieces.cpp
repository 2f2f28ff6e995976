// The window's commands for parts of the scene: the selection's keys, and copying, cutting and pasting
// blocks through the desktop's clipboard as scene text, which any text editor can hold as well.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/mainform.h"

namespace trevalo {

void Tmainform::EditCopy() { CopySelection(); }

bool Tmainform::CopySelection()
{
    const std::optional<std::string> text = studio.SelectionText();
    if (!text) return false;
    auto* offered = new QMimeData;
    const QByteArray bytes = QByteArray::fromStdString(*text);
    offered->setData(SceneMimeType, bytes);
    offered->setText(QString::fromLatin1(bytes));
    QGuiApplication::clipboard()->setMimeData(offered);
    return true;
}

void Tmainform::EditCut()
{
    if (CopySelection()) studio.DeleteSelection();
}

void Tmainform::EditDelete() { studio.DeleteSelection(); }

void Tmainform::EditPaste()
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered) return;
    const QByteArray text = offered->hasFormat(SceneMimeType) ? offered->data(SceneMimeType) : offered->text().toUtf8();
    if (text.isEmpty()) return;
    if (studio.StartPaste(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))) ==
        Studio::PasteStart::NoScene)
        services_.Messages->Information(this, tr("The clipboard holds no Trevalo scene."), tr("Nothing to Paste"));
}

void Tmainform::EditSelectAll() { studio.SelectAll(); }

void Tmainform::EditEscape() { studio.Escape(); }

void Tmainform::TurnPaste() { studio.TurnPaste(); }

}  // namespace trevalo
