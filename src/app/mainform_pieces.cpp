// The window's commands for parts of the scene: the selection's keys, and copying, cutting and pasting
// blocks through the desktop's clipboard as scene text, which any text editor can hold as well.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "app/mainform.h"

namespace trevalo {

bool Tmainform::PieceKey(const QKeyEvent& event)
{
    // The desktop's own keys for copy, cut, paste and select all match their modifiers exactly; the
    // plain keys take no modifier but the keypad's.
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event.matches(QKeySequence::Copy)) EditCopy();
    else if (event.matches(QKeySequence::Cut)) EditCut();
    else if (event.matches(QKeySequence::Paste)) EditPaste();
    else if (event.matches(QKeySequence::SelectAll)) EditSelectAll();
    else if (plain && event.key() == Qt::Key_Delete) EditDelete();
    else if (plain && event.key() == Qt::Key_Escape) EditEscape();
    else if (plain && event.key() == Qt::Key_R) TurnPaste();
    else return false;
    return true;
}

void Tmainform::EditCopy()
{
    Running running(*this);
    CopySelection();
}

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
    Running running(*this);
    if (CopySelection()) studio.DeleteSelection();
}

void Tmainform::EditDelete()
{
    Running running(*this);
    studio.DeleteSelection();
}

void Tmainform::EditPaste()
{
    Running running(*this);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered) return;
    const QByteArray text = offered->hasFormat(SceneMimeType) ? offered->data(SceneMimeType) : offered->text().toUtf8();
    if (text.isEmpty()) return;
    if (studio.StartPaste(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))) ==
        Studio::PasteStart::NoScene)
        messages_->Information(this, "The clipboard holds no Trevalo scene.", "Trevalo");
}

void Tmainform::EditSelectAll()
{
    Running running(*this);
    studio.SelectAll();
}

void Tmainform::EditEscape()
{
    Running running(*this);
    if (studio.Pasting()) studio.EndPaste();
    else studio.ClearSelection();
}

void Tmainform::TurnPaste()
{
    Running running(*this);
    studio.TurnPaste();
}

}  // namespace trevalo
