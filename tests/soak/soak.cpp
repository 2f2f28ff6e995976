// A long random session with the real window, in this process on the offscreen platform: pointer moves,
// presses, keys, menu items, drops and the file dialogs (scripted, into a temporary folder that holds
// good, bad, huge and oddly named files), with checks of the whole program every few hundred events.
//
//   trevalo-soak EVENTS SEED [--every N]
//
// Stops at the first failure with what failed and the events before it. The last line is
// "soak: N events, 0 failures" when all went well.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>

#include "app/dialogs.h"
#include "app/export_runner.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "app/qt_bridge.h"
#include "app/sound.h"
#include "app/surface_view.h"
#include "files/picture_format.h"
#include "files/recovery.h"
#include "files/scene_file.h"
#include "scene/edit.h"
#include "support/file_size_limit.h"
#include "support/scene_checks.h"
#include "support/scenes.h"
#include "support/shell_fakes.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREVALO_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TREVALO_SOAK_ASAN 1
#endif
#ifdef TREVALO_SOAK_ASAN
// The sanitizer's own count of the heap in use (not every compiler ships the header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace trevalo;

namespace {

// Heap in use by the program itself: the sanitizer's count where it keeps the heap (its quarantine of
// freed blocks is not in use), the C library's otherwise.
std::size_t HeapInUse()
{
#ifdef TREVALO_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// What the open descriptors point at, less those on files under `kept`: the window's lock on its
// recovery copy, which it opens at the first copy, whenever that comes, and holds for its life.
// Qt converts and scales large pictures on its pool of threads, which starts a thread whenever all
// of its threads are busy and ends one that has been idle for half a minute; each holds an eventfd
// for its event loop meanwhile. How many there are follows how busy the machine is, so the pool's
// threads are ended first.
QStringList OpenDescriptors(const QString& kept = {})
{
    QThreadPool::globalInstance()->waitForDone();
    QStringList targets;
    if (DIR* d = opendir("/proc/self/fd")) {
        const int own = dirfd(d);
        while (const dirent* e = readdir(d)) {
            if (e->d_name[0] == '.' || std::atoi(e->d_name) == own) continue;
            char target[4096];
            const ssize_t n = readlinkat(own, e->d_name, target, sizeof target);
            const QString name = n < 0 ? QString("?") : QFile::decodeName(QByteArray(target, int(n)));
            if (kept.isEmpty() || !name.startsWith(kept + "/")) targets << name;
        }
        closedir(d);
    }
    targets.sort();
    return targets;
}

// What `now` holds that `before` did not, each once for every time more.
QStringList Gained(QStringList now, const QStringList& before)
{
    for (const QString& target : before) now.removeOne(target);
    return now;
}

constexpr double MiB = 1024.0 * 1024.0;
// How far the heap, not counting the undo history's own bytes, may grow after the warm-up.
constexpr std::size_t HeapGrowthBound = std::size_t(32) << 20;

struct Failure {
    std::string What;
};

// What a path holds: nothing, a folder, a FIFO or device, or a file's bytes.
struct PathState {
    enum { Missing, Folder, Special, File } Kind = Missing;
    QByteArray Bytes;
    bool operator==(const PathState&) const = default;
};

PathState StateOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (info.isDir()) return {PathState::Folder, {}};
    if (!info.isFile()) return {PathState::Special, {}};  // never opened: a FIFO would wait for a writer
    QFile f(path);
    return {PathState::File, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>")};
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw Failure{"cannot set up " + path.toStdString()};
}

using testing::Snapshot;

Snapshot Take(const CellGrid& cells) { return testing::Occupied(cells); }

class Soak {
    testing::PrivateHome home_;  // before the window: its recovery copies go there

public:
    Soak(long events, unsigned seed, long every) : events_(events), seed_(seed), every_(every), random_(seed) {}

    int Run()
    {
        if (!folder_.isValid()) return Report("cannot make a temporary folder");
        SetUpFiles();
        form_ = std::make_unique<Tmainform>(Services{&sound_, &dialogs_, &messages_});
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get())) return Report("the window did not show");
        QCoreApplication::processEvents();
        testing::StartUp(reference_);
        // A No to replacing a file brings the save dialog back, where a scripted answer would name the
        // same file for ever: after a few such, the user cancels the dialog.
        messages_.whileAsked = [this] {
            if (messages_.replace || messages_.questions.size() < 3) return;
            dialogs_.answers.clear();
            dialogs_.answer = std::nullopt;
            ++tally_["  save dialogs cancelled after Nos"];
        };
        const long warmUp = std::min<long>(2000, std::max<long>(every_, events_ / 5));
        try {
            for (done_ = 0; done_ < events_;) {
                OneEvent();
                ++done_;
                if (done_ % every_ == 0 || done_ == events_) {
                    Check();
                    if (!warmedUp_ && done_ >= warmUp) WarmUp();
                    if (done_ % (every_ * 20) == 0 || done_ == events_) Progress();
                }
            }
        } catch (const Failure& f) {
            return Report(f.What);
        }
        for (const auto& [name, count] : tally_) std::printf("soak:   %-30s %ld\n", name.c_str(), count);
        std::printf("soak: %ld events, 0 failures\n", done_);
        return 0;
    }

private:
    // ---- the events ----

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    template <typename T>
    const T& OneOf(const std::vector<T>& items)
    {
        return items[std::size_t(Pick(0, int(items.size()) - 1))];
    }

    void Note(const QString& what)
    {
        recent_.push_back(QString("%1: %2").arg(done_ + 1).arg(what).toStdString());
        if (recent_.size() > 25) recent_.pop_front();
    }

    void OneEvent()
    {
        messages_.Reset();
        const int roll = Pick(1, 1000);
        struct Kind {
            int UpTo;
            const char* Name;
            void (Soak::*Run)();
        };
        static constexpr Kind kinds[] = {
            {310, "pointer moves", &Soak::AnyPointerMove},
            {320, "window resizes", &Soak::Resize},
            {340, "view pans", &Soak::Pan},
            {380, "selections and the clipboard", &Soak::Pieces},
            {500, "presses on the view", &Soak::ViewPress},
            {650, "keys", &Soak::Key},
            {720, "palette and swatch presses", &Soak::PaletteOrSwatch},
            {750, "floor button", &Soak::FloorButton},
            {765, "NEW", &Soak::NewButton},
            {800, "pen button and menu items", &Soak::Menu},
            {815, "label drags", &Soak::LabelDrag},
            {818, "close and show again", &Soak::CloseAndShowAgain},
            {820, "another start over recovery copies", &Soak::AnotherStart},
            {900, "drops", &Soak::Drop},
            {935, "opens", &Soak::Open},
            {975, "saves", &Soak::Save},
            {1000, "exports", &Soak::Export},
        };
        for (const Kind& k : kinds) {
            if (roll > k.UpTo) continue;
            ++tally_[k.Name];
            (this->*k.Run)();
            break;
        }
        if (form_->MaxHandlerDepth() > 1) throw Failure{"a handler ran inside another"};
    }

    void Move(QWidget* w, int x, int y, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    Qt::MouseButton AnyButton()
    {
        static const std::vector<Qt::MouseButton> buttons{Qt::LeftButton,   Qt::LeftButton, Qt::RightButton,
                                                          Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
        return OneOf(buttons);
    }

    void PointerMove(bool inside = false)
    {
        inside = inside || Chance(85);
        const int x = inside ? Pick(0, 239) : Pick(-60, 300);
        const int y = inside ? Pick(0, 159) : Pick(-60, 220);
        Note(QString("move to %1,%2").arg(x).arg(y));
        Move(form_->Image1, x, y);
    }

    // The view moved over the world: the wheel (with Shift, Ctrl, sideways, in touchpad steps), a
    // middle-button drag (some short enough to be a click, some whose release never comes), or Ctrl and
    // an arrow.
    void Pan()
    {
        const int k = Pick(0, 9);
        const int w = form_->studio.View().Width(), h = form_->studio.View().Height();
        const QPoint at(Pick(0, w - 1), Pick(0, h - 1));
        if (k < 5) {
            const QPoint delta = Chance(80) ? QPoint(0, OneOf(std::vector<int>{-240, -120, -60, 60, 120, 240}))
                                            : QPoint(OneOf(std::vector<int>{-120, 120}), 0);
            const Qt::KeyboardModifiers held = Chance(70)   ? Qt::NoModifier
                                               : Chance(50) ? Qt::ShiftModifier
                                                            : Qt::ControlModifier;
            Note(QString("wheel %1,%2 with %3 at %4,%5")
                     .arg(delta.x())
                     .arg(delta.y())
                     .arg(int(held), 0, 16)
                     .arg(at.x())
                     .arg(at.y()));
            Move(form_->Image1, at.x(), at.y());
            QWheelEvent wheel(QPointF(at), form_->Image1->mapToGlobal(QPointF(at)), QPoint(), delta, Qt::NoButton, held,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(form_->Image1, &wheel);
        } else if (k < 8) {
            Note(QString("middle drag from %1,%2").arg(at.x()).arg(at.y()));
            Move(form_->Image1, at.x(), at.y());
            QTest::mousePress(form_->Image1, Qt::MiddleButton, Qt::NoModifier, at);
            const int reach = Chance(30) ? 2 : 200;
            for (int i = 0, n = Pick(0, 4); i < n; ++i)
                Move(form_->Image1, at.x() + Pick(-reach, reach), at.y() + Pick(-reach, reach), Qt::MiddleButton);
            if (Chance(90)) QTest::mouseRelease(form_->Image1, Qt::MiddleButton, Qt::NoModifier, at);
            else Move(form_->Image1, Pick(0, w - 1), Pick(0, h - 1));  // the release went elsewhere
        } else {
            const int key = OneOf(std::vector<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
            Note(QString("ctrl and arrow %1").arg(key, 0, 16));
            QTest::keyClick(form_.get(), Qt::Key(key), Qt::ControlModifier);
        }
    }

    void ViewPress()
    {
        const int x = Pick(0, 239), y = Pick(0, 159);
        const Qt::MouseButton b = AnyButton();
        Note(QString("press %1 at %2,%3").arg(int(b)).arg(x).arg(y));
        Move(form_->Image1, x, y);
        QTest::mousePress(form_->Image1, b, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(form_->Image1, b, Qt::NoModifier, QPoint(x, y));
    }

    // A Shift drag over the view, a key of the clipboard's, or text that another program put there; a
    // fill's or a clear's Ctrl drag (now and then cancelled by Esc or another button), or Ctrl and a
    // swatch, which recolours the selection.
    void Pieces()
    {
        const int k = Pick(0, 11);
        if (k == 10) {
            const int x = Pick(0, 239), y = Pick(0, 159);
            const Qt::MouseButton b = Chance(60) ? Qt::LeftButton : Chance(50) ? Qt::RightButton : Qt::MiddleButton;
            Note(QString("ctrl drag %1 from %2,%3").arg(int(b)).arg(x).arg(y));
            Move(form_->Image1, x, y);
            QTest::mousePress(form_->Image1, b, Qt::ControlModifier, QPoint(x, y));
            for (int i = 0, n = Pick(0, 4); i < n; ++i) Move(form_->Image1, Pick(-20, 260), Pick(-20, 180), b);
            if (Chance(10)) QTest::keyClick(form_.get(), Qt::Key_Escape);
            else if (Chance(10)) QTest::mouseClick(form_->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            QTest::mouseRelease(form_->Image1, b, Qt::ControlModifier, QPoint(Pick(0, 239), Pick(0, 159)));
        } else if (k == 11) {
            const int x = Pick(0, form_->Image6->width() - 1), y = Pick(0, form_->Image6->height() - 1);
            Note(QString("ctrl press on the swatches at %1,%2").arg(x).arg(y));
            QTest::mouseClick(form_->Image6, Qt::LeftButton, Qt::ControlModifier, QPoint(x, y));
        } else if (k < 3) {
            const int x = Pick(0, 239), y = Pick(0, 159);
            Note(QString("shift drag from %1,%2").arg(x).arg(y));
            Move(form_->Image1, x, y);
            QTest::mousePress(form_->Image1, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, y));
            for (int i = 0, n = Pick(0, 4); i < n; ++i)
                Move(form_->Image1, Pick(-20, 260), Pick(-20, 180), Qt::LeftButton);
            QTest::mouseRelease(form_->Image1, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, y));
        } else if (k < 4) {
            // A scene file as a text editor copies it, a broken one, or prose.
            auto* offered = new QMimeData;
            const int what = Pick(0, 2);
            QByteArray text = what == 0   ? QByteArray::fromStdString(RandomSceneText()).replace("\r\n", "\n")
                              : what == 1 ? QByteArray::fromStdString(RandomSceneText()).left(Pick(0, 200))
                                          : QByteArray("Dear diary,\n");
            Note(QString("the clipboard gets %1 bytes of text").arg(text.size()));
            offered->setText(QString::fromLatin1(text));
            QGuiApplication::clipboard()->setMimeData(offered);
        } else {
            struct K {
                int Key;
                Qt::KeyboardModifiers Mods;
            };
            static const K keys[] = {
                {Qt::Key_C, Qt::ControlModifier},      {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_V, Qt::ControlModifier},      {Qt::Key_V, Qt::ControlModifier},
                {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
                {Qt::Key_Insert, Qt::ShiftModifier},   {Qt::Key_Delete, Qt::NoModifier},
                {Qt::Key_R, Qt::NoModifier},           {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_Escape, Qt::NoModifier},
            };
            const K& key = keys[Pick(0, int(std::size(keys)) - 1)];
            Note(QString("key %1 with %2").arg(key.Key, 0, 16).arg(int(key.Mods), 0, 16));
            QTest::keyClick(form_.get(), Qt::Key(key.Key), key.Mods);
        }
    }

    void Key()
    {
        struct K {
            int Key;
            Qt::KeyboardModifiers Mods;
        };
        static const std::vector<K> keys = [] {
            std::vector<K> k;
            for (int d = Qt::Key_0; d <= Qt::Key_9; ++d) k.push_back({d, Qt::NoModifier});      // digit row
            for (int d = Qt::Key_0; d <= Qt::Key_9; ++d) k.push_back({d, Qt::KeypadModifier});  // pad, Num Lock on
            for (int p : {Qt::Key_Insert, Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Clear,
                          Qt::Key_Right, Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Delete})
                k.push_back({p, Qt::KeypadModifier});  // pad, Num Lock off
            for (int a : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) k.push_back({a, Qt::NoModifier});
            for (int i = 0; i < 4; ++i) {  // undo and redo come up often
                k.push_back({Qt::Key_Z, Qt::ControlModifier});
                k.push_back({Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier});
                k.push_back({Qt::Key_Y, Qt::ControlModifier});
            }
            for (int o : {Qt::Key_Z, Qt::Key_Y, Qt::Key_A, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,
                          Qt::Key_F1, Qt::Key_Backspace, Qt::Key_NumLock, Qt::Key_Shift, Qt::Key_Control})
                k.push_back({o, Qt::NoModifier});
            k.push_back({Qt::Key_Z, Qt::AltModifier});
            for (int i = 0; i < 3; ++i) {  // the focus round the controls, and the keyboard's cursor
                k.push_back({Qt::Key_Tab, Qt::NoModifier});
                k.push_back({Qt::Key_Backtab, Qt::ShiftModifier});
                k.push_back({Qt::Key_Right + i % 2 * 2, Qt::ShiftModifier});
            }
            for (int i = 0; i < 2; ++i) {  // the mirror, across x and across y; the levels above
                k.push_back({Qt::Key_M, Qt::NoModifier});
                k.push_back({Qt::Key_M, Qt::ShiftModifier});
                k.push_back({Qt::Key_H, Qt::NoModifier});
            }
            for (int z : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) k.push_back({z, Qt::ControlModifier});  // zoom
            // The view's zoom, on the main row and the pad; the whole floor; the first start's window.
            for (int z : {Qt::Key_Plus, Qt::Key_Minus}) {
                k.push_back({z, Qt::NoModifier});
                k.push_back({z, Qt::KeypadModifier});
            }
            k.push_back({Qt::Key_Home, Qt::NoModifier});
            k.push_back({Qt::Key_Home, Qt::ShiftModifier});
            k.push_back({Qt::Key_ParenRight, Qt::ControlModifier | Qt::ShiftModifier});
            k.push_back({Qt::Key_8, Qt::KeypadModifier | Qt::ControlModifier});
            return k;
        }();
        const K& k = OneOf(keys);
        // To the control that has the window's focus, as the keyboard sends them: Space and Return press
        // a focused button, kind or swatch, and the rest go on to the window.
        QWidget* focused = form_->focusWidget() ? form_->focusWidget() : form_.get();
        Note(QString("key %1 with %2 to %3").arg(k.Key, 0, 16).arg(int(k.Mods), 0, 16).arg(focused->objectName()));
        QTest::keyClick(focused, Qt::Key(k.Key), k.Mods);
    }

    // The window made another size, as a window manager or a drag of the frame would, now and then one
    // smaller than the smallest window or larger than the screen.
    void Resize()
    {
        const QSize screen = form_->screen()->availableGeometry().size();
        const QSize size(Pick(200, screen.width() + 100), Pick(150, screen.height() + 100));
        Note(QString("resize to %1 x %2").arg(size.width()).arg(size.height()));
        form_->resize(form_->FittedSize(size));
    }

    void PaletteOrSwatch()
    {
        SurfaceView* view = Chance(50) ? form_->pre : form_->Image6;
        const int x = Pick(0, view->width() - 1), y = Pick(0, view->height() - 1);
        const Qt::MouseButton b = AnyButton();
        Note(QString("press %1 on %2 at %3,%4").arg(int(b)).arg(view->objectName()).arg(x).arg(y));
        QTest::mouseClick(view, b, Qt::NoModifier, QPoint(x, y));
    }

    void AnyPointerMove() { PointerMove(); }
    void FloorButton() { Button(form_->SpeedButton4, "floor button"); }
    void NewButton()
    {
        const SaveFirst asked = AnswerSaveFirst();
        const Qt::MouseButton b = Chance(85) ? Qt::LeftButton : AnyButton();
        Note(QString("press %1 on NEW").arg(int(b)));
        QTest::mouseClick(form_->SpeedButton3, b);
        if (b != Qt::LeftButton) {
            if (!messages_.saveFirstQuestions.isEmpty()) throw Failure{"NEW asked without being pressed"};
            dialogs_.answers.clear();
            return;
        }
        if (asked.Unsaved != (messages_.saveFirstQuestions.size() == 1)) throw Failure{"NEW asked wrongly"};
        if (CheckSaveFirst(asked) && !Take(form_->studio.Cells()).empty()) throw Failure{"NEW left blocks"};
    }

    void Button(QToolButton* button, const QString& name)
    {
        const Qt::MouseButton b = Chance(85) ? Qt::LeftButton : AnyButton();
        Note(QString("press %1 on %2").arg(int(b)).arg(name));
        QTest::mouseClick(button, b);
    }

    void ClosePopups()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QCoreApplication::processEvents();
    }

    void Menu()
    {
        // The pen button opens the menu at the release point; then an item, or nothing.
        const Qt::MouseButton b = AnyButton();
        Note(QString("pen button with %1").arg(int(b)));
        QTest::mouseClick(form_->SpeedButton5, b, Qt::NoModifier, QPoint(Pick(0, 16), Pick(0, 16)));
        const int item = Pick(0, 2);
        ClosePopups();
        if (item == 0) {
            Note("put face block");
            form_->putFaceBlock1->trigger();
        } else if (item == 1) {
            Note("rotate 180");
            form_->rotate1801->trigger();
        }
    }

    void LabelDrag()
    {
        QLabel* label = Chance(50) ? form_->Label1 : form_->Label2;
        const Qt::MouseButton b = Chance(80) ? Qt::LeftButton : AnyButton();
        Note(QString("drag %1 with %2").arg(label == form_->Label1 ? "Label1" : "Label2").arg(int(b)));
        QTest::mousePress(label, b, Qt::NoModifier, QPoint(5, 5));
        for (int i = 0, n = Pick(1, 5); i < n; ++i) Move(label, Pick(-30, 40), Pick(-30, 40), b);
        QTest::mouseRelease(label, b, Qt::NoModifier, QPoint(5, 5));
    }

    // Whether the window counts its scene as unsaved before a close or a load: its blocks differ from
    // its file's, or that file changed on disk since it was read or written (the soak's own saves and
    // exports write over it at times).
    bool Unsaved() { return form_->studio.Unsaved() || form_->studio.SceneFileChangedOnDisk(); }

    // The close button, with the question answered every way. Nothing on screen is lost: a scene that
    // closes is saved, or the user said to close it without saving; one that stays keeps its blocks.
    void CloseAndShowAgain()
    {
        const bool unsaved = Unsaved();
        const Snapshot before = Take(form_->studio.Cells());
        messages_.closeAnswer =
            OneOf(std::vector<CloseAnswer>{CloseAnswer::Save, CloseAnswer::CloseWithoutSaving, CloseAnswer::Cancel});
        const std::optional<SaveChoice> choice = Chance(85) ? std::optional(AnyTarget("tr1")) : std::nullopt;
        dialogs_.Answer(choice);
        Note(QString("close (%1 scene), answering %2")
                 .arg(unsaved ? "unsaved" : "saved")
                 .arg(int(messages_.closeAnswer)));
        bool closes = !unsaved || messages_.closeAnswer == CloseAnswer::CloseWithoutSaving;
        // Save writes to the scene's own file where it has one, and asks where only without one.
        const QString own = QFile::decodeName(QByteArray::fromStdString(form_->studio.SceneFile()));
        if (unsaved && messages_.closeAnswer == CloseAnswer::Save && !own.isEmpty()) {
            QTest::mouseClick(form_->SpeedButton6, Qt::LeftButton);
            closes = !form_->isVisible();
            const bool written = Holds(own, before);
            if (closes && !written && messages_.errors.isEmpty())
                throw Failure{"closed after a save to the scene's file that did not write it"};
            if (written) good_[own] = before, bad_.removeAll(own);
            dialogs_.answers.clear();
        } else if (unsaved && messages_.closeAnswer == CloseAnswer::Save && choice) {
            closes = WriteThrough(true, *choice, form_->SpeedButton6);
        } else {
            QTest::mouseClick(form_->SpeedButton6, Qt::LeftButton);
        }
        if (messages_.closeQuestions.size() != (unsaved ? 1 : 0))
            throw Failure{"asked to close the wrong number of times"};
        if (form_->isVisible() == closes) throw Failure{closes ? "the window stayed open" : "the window closed"};
        if (Take(form_->studio.Cells()) != before) throw Failure{"closing changed the scene"};
        if (closes && messages_.closeAnswer == CloseAnswer::Save && unsaved && form_->studio.Unsaved())
            throw Failure{"saved on closing, but the scene is still unsaved"};
        ++tally_[closes ? "  closed" : "  close cancelled"];
        if (closes) {
            form_->show();
            if (!QTest::qWaitForWindowExposed(form_.get())) throw Failure{"the window did not show again"};
        }
    }

    // A second start while this window lives, over a state folder where windows that died left their
    // copies, some cut short. It is offered the newest whole one, never this window's own; a corrupt
    // one is set aside and reported; the answer restores, deletes or keeps it.
    void AnotherStart()
    {
        const QString state = home_.StateFolder();
        QDir().mkpath(state);
        ForgetOldOrphans(state);
        QStringList corrupt;
        for (int i = 0, n = Pick(0, 3); i < n; ++i) {
            const QString copy = QString("%1/scene-soak-%2.tr1").arg(state).arg(++starts_);
            std::string text = RecoveryText(RandomSceneText(), {"", 0});
            if (Chance(25)) {
                text.resize(std::size_t(Pick(0, int(text.size()) - 1)));
                corrupt << copy;
            } else {
                const std::unique_ptr<CellGrid> grid = CellGrid::Create();
                ReadSceneText(text, *grid);
                orphans_[copy] = Take(*grid);
            }
            WriteFile(copy, QByteArray::fromStdString(text));
            // Each newer than the last, whatever the clock's grain.
            std::filesystem::last_write_time(QFile::encodeName(copy).toStdString(),
                                             std::filesystem::file_time_type::clock::now() +
                                                 std::chrono::seconds(starts_));
        }
        // The newest whole orphan is the last one written, or the newest left from before.
        QString newest;
        for (const auto& [path, cells] : orphans_)
            if (newest.isEmpty() || QFileInfo(path).lastModified() >= QFileInfo(newest).lastModified()) newest = path;
        messages_.restoreAnswer =
            OneOf(std::vector<RestoreAnswer>{RestoreAnswer::Restore, RestoreAnswer::Discard, RestoreAnswer::Later});
        Note(QString("another start over %1 orphans, %2 corrupt, answering %3")
                 .arg(orphans_.size())
                 .arg(corrupt.size())
                 .arg(int(messages_.restoreAnswer)));
        auto other = std::make_unique<Tmainform>(Services{&sound_, &dialogs_, &messages_});
        other->show();
        if (!QTest::qWaitForWindowExposed(other.get())) throw Failure{"the second window did not show"};
        QTest::qWait(0);
        QCoreApplication::processEvents();
        for (const QString& copy : corrupt)
            if (QFileInfo::exists(copy) || !QFileInfo::exists(copy + ".corrupt"))
                throw Failure{"a corrupt copy was not set aside"};
        if (messages_.errors.size() != (corrupt.isEmpty() ? 0 : 1)) throw Failure{"corrupt copies not reported once"};
        if (messages_.offers.size() != (newest.isEmpty() ? 0 : 1)) throw Failure{"offered the wrong number of scenes"};
        if (!newest.isEmpty()) {
            const Snapshot offered = orphans_[newest];
            if (messages_.restoreAnswer == RestoreAnswer::Restore && Take(other->studio.Cells()) != offered)
                throw Failure{"the restored scene is not the copy's"};
            if (messages_.restoreAnswer != RestoreAnswer::Later) {
                if (QFileInfo::exists(newest)) throw Failure{"a restored or discarded copy stayed"};
                orphans_.erase(newest);
            } else if (!QFileInfo::exists(newest)) {
                throw Failure{"a copy kept for later is gone"};
            }
        }
        // The second window dies with its scene unsaved: its copy, if it has one, is an orphan now.
        other->FlushRecovery();
        const QString own = other->RecoveryCopyPath();
        const Snapshot left = Take(other->studio.Cells());
        other.reset();
        if (!own.isEmpty() && QFileInfo::exists(own)) orphans_[own] = left;
        if (QFileInfo::exists(form_->RecoveryCopyPath()) && orphans_.count(form_->RecoveryCopyPath()))
            throw Failure{"this window's own copy was taken for an orphan"};
    }

    // A long run writes copies faster than starts take them: past a few, the oldest go, as a user would
    // clear them, and so do the copies set aside, so neither the folder nor the soak's own records of it
    // grow with the run's length.
    void ForgetOldOrphans(const QString& state)
    {
        constexpr std::size_t KeptOrphans = 8;
        while (orphans_.size() > KeptOrphans) {
            auto oldest = orphans_.begin();
            for (auto o = orphans_.begin(); o != orphans_.end(); ++o)
                if (QFileInfo(o->first).lastModified() < QFileInfo(oldest->first).lastModified()) oldest = o;
            QFile::remove(oldest->first);
            orphans_.erase(oldest);
        }
        for (const QString& setAside : QDir(state).entryList({"*.corrupt"}, QDir::Files | QDir::Hidden))
            QFile::remove(QDir(state).filePath(setAside));
    }

    // ---- files ----

    // Whole blocks, placed as the user places them.
    std::string RandomSceneText()
    {
        const int count = Chance(10) ? Pick(200, 1500) : Pick(0, 60);
        return testing::RandomSceneText([this](int lo, int hi) { return Pick(lo, hi); }, count,
                                        {-39, 38, -38, 39, 1, 12});
    }

    // A file that breaks the rules at some line, after some good ones.
    std::string RandomBadText()
    {
        static const std::vector<std::string> bad{
            "1,2,3,1,2",        "1,2,x,1,2,3,1,1,0", "60,0,1,60,0,1,1,1,0",        "0,0,13,0,0,13,1,1,0",
            "\xde\xad\xbe\xef", ",,,,,,,,",          "0,0,1,0,0,1,1,1,99999999999"};
        const std::string good = RandomSceneText();
        std::vector<std::string> lines;
        for (std::size_t from = 0; from < good.size();) {
            const std::size_t end = good.find("\r\n", from);
            lines.push_back(good.substr(from, end - from));
            from = end + 2;
        }
        lines.insert(lines.begin() + Pick(0, int(lines.size())), OneOf(bad));
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    void SetUpFiles()
    {
        // clang-format off
        const QStringList oddNames{"plain.tr1",  "UPPER.TR1",  "mixed.Tr1",        "with space.tr1", "ünïcødé ☃.tr1",
                                   "hash#1.tr1", "per%20cent.tr1", "new\nline.tr1", "tab\there.tr1",  "-dash.tr1",
                                   QString(240, 'l') + ".tr1"};
        // clang-format on
        for (int i = 0; i < 12; ++i) {
            const QString name = i < oddNames.size() ? oddNames[i] : QString("scene%1.tr1").arg(i);
            const std::string text = RandomSceneText();
            WriteFile(Path(name), QByteArray::fromStdString(text));
            const std::unique_ptr<CellGrid> grid = CellGrid::Create();
            ReadSceneText(text, *grid);
            good_[Path(name)] = Take(*grid);
        }
        for (int i = 0; i < 8; ++i) {
            const QString name = QString("bad %1.tr1").arg(i);
            WriteFile(Path(name), QByteArray::fromStdString(RandomBadText()));
            bad_ << Path(name);
        }
        // One long valid file: the same few lines many times over.
        {
            const std::string lines = "3,3,1,3,3,1,1,1,4\r\n-2,5,7,-2,5,7,1,1,0\r\n";
            std::string text = std::string(SceneVersionLine) + "\r\n";
            while (text.size() < (std::size_t(3) << 20)) text += lines;
            WriteFile(Path("long.tr1"), QByteArray::fromStdString(text));
            const std::unique_ptr<CellGrid> grid = CellGrid::Create();
            ReadSceneText(text, *grid);
            good_[Path("long.tr1")] = Take(*grid);
        }
        // Too large to read: refused by its size, so it costs nothing on disk.
        {
            const QString huge = Path("huge.tr1");
            const int fd = open(QFile::encodeName(huge).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ftruncate(fd, off_t(300) << 20) != 0) throw Failure{"cannot make the huge file"};
            close(fd);
            refused_ << huge;
        }
        // Targets that a save must respect: a hard-linked file (refused, both names keep their bytes),
        // a symbolic link (the file it names is replaced, the link stays), a read-only file (refused
        // for an ordinary user; root may write it) and a FIFO (refused, and it stays a FIFO).
        QDir(folder_.path()).mkpath("out");
        for (const QString& suffix : {QString(), QString(".tr1"), QString(".bmp"), QString(".png")}) {
            WriteFile(Path("out/linked" + suffix), "linked");
            if (::link(QFile::encodeName(Path("out/linked" + suffix)).constData(),
                       QFile::encodeName(Path("out/other name" + suffix)).constData()) != 0)
                throw Failure{"cannot make a hard link"};
            WriteFile(Path("out/link target" + suffix), "target");
            QFile::link(Path("out/link target" + suffix), Path("out/symlink" + suffix));
            WriteFile(Path("out/readonly" + suffix), "read-only");
            QFile::setPermissions(Path("out/readonly" + suffix),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            if (::mkfifo(QFile::encodeName(Path("out/pipe" + suffix)).constData(), 0644) != 0)
                throw Failure{"cannot make a FIFO"};
        }
        QDir(folder_.path()).mkpath("folder.tr1/inside");
        refused_ << Path("folder.tr1") << Path("missing.tr1") << Path("no/such/folder/x.tr1")
                 << Path(QString(5000, 'd') + ".tr1");  // a path longer than any the system takes
        WriteFile(Path("picture.png"), "\x89PNG\r\n\x1a\n");
        WriteFile(Path("notes.txt"), "0,0,1,0,0,1,1,1,0\r\n");
        WriteFile(Path("backup.tr1.bak"), "0,0,1,0,0,1,1,1,0\r\n");
        WriteFile(Path("tr1"), "0,0,1,0,0,1,1,1,0\r\n");
        ignored_ << Path("picture.png") << Path("notes.txt") << Path("backup.tr1.bak") << Path("tr1") << Path(".tr1x");
        QDir(folder_.path()).mkpath("out");
    }

    // The question before a load, a drop or NEW replaces an unsaved scene, answered at random. A save
    // goes to the scene's own file, or where the dialog says: a new file each time.
    struct SaveFirst {
        bool Unsaved;
        Snapshot Before;
        QString Own;    // the scene's file, if it has one
        QString Fresh;  // what a save dialog is answered
        int Dialogs = 0;
    };
    SaveFirst AnswerSaveFirst()
    {
        SaveFirst s{Unsaved(), Take(form_->studio.Cells()),
                    QFile::decodeName(QByteArray::fromStdString(form_->studio.SceneFile())),
                    Path(QString("out/kept %1.tr1").arg(++kept_ % KeptNames)), dialogs_.shown};
        messages_.saveFirstAnswer = OneOf(
            std::vector<SaveFirstAnswer>{SaveFirstAnswer::Save, SaveFirstAnswer::Discard, SaveFirstAnswer::Cancel});
        // A scene without a file is saved through the dialog, which takes the new name; one with a file is
        // written there (the dialog would follow only a failed write, which the soak's own files do not give).
        if (s.Unsaved && s.Own.isEmpty() && messages_.saveFirstAnswer == SaveFirstAnswer::Save) {
            // A new file each time: the one that had the name last goes, and with it what the soak knew of it.
            QFile::remove(s.Fresh);
            good_.erase(s.Fresh);
            saved_.removeAll(s.Fresh);
            bad_.removeAll(s.Fresh);
            dialogs_.answers = {s.Fresh};
        }
        return s;
    }
    bool Holds(const QString& path, const Snapshot& cells) const
    {
        QString error;
        const std::optional<std::string> bytes = ReadSceneFile(path, error);
        const std::unique_ptr<CellGrid> grid = CellGrid::Create();
        return bytes && ReadSceneText(*bytes, *grid).Valid && Take(*grid) == cells;
    }
    // Whether the event went on past the question; nothing that was on screen is lost either way: it
    // stays, it is in the file saved, or it is one undo away.
    bool CheckSaveFirst(const SaveFirst& s)
    {
        const bool fresh = s.Own.isEmpty();
        const bool dialogAnswered = dialogs_.answers.empty();  // a save dialog took the new name, if it was given
        dialogs_.answers.clear();
        if (messages_.saveFirstQuestions.size() > 1) throw Failure{"asked more than once"};
        if (messages_.saveFirstQuestions.isEmpty()) return true;
        if (!s.Unsaved) throw Failure{"asked about a saved scene"};
        const SaveFirstAnswer answer = messages_.saveFirstAnswer;
        Note(QString("  answered %1").arg(int(answer)));
        const Snapshot now = Take(form_->studio.Cells());
        bool wentOn = answer == SaveFirstAnswer::Discard;
        if (answer == SaveFirstAnswer::Save) {
            const QString written = fresh ? s.Fresh : s.Own;
            wentOn = Holds(written, s.Before);
            if (fresh && wentOn != dialogAnswered) throw Failure{"the save dialog and the file disagree"};
            if (wentOn) {
                good_[written] = s.Before;
                bad_.removeAll(written);
                if (!saved_.contains(written)) saved_ << written;
            }
        }
        ++tally_[wentOn ? "  questions before replacing, gone on" : "  questions before replacing, stopped"];
        if (!wentOn) {
            if (now != s.Before) throw Failure{"the scene went although the question stopped it"};
            if (answer == SaveFirstAnswer::Cancel && dialogs_.shown != s.Dialogs)
                throw Failure{"a dialog came after Cancel"};
            return false;
        }
        if (answer == SaveFirstAnswer::Discard && now != s.Before) {
            if (!form_->studio.Undo() || Take(form_->studio.Cells()) != s.Before)
                throw Failure{"the discarded scene is not one undo away"};
            if (!form_->studio.Redo() || Take(form_->studio.Cells()) != now) throw Failure{"redo did not come back"};
        }
        return true;
    }

    // What a load of `path` must leave: the file's cells for a good one, nothing for a bad one, the
    // scene as it was for one that cannot be read.
    void CheckLoadOutcome(const QString& path, const Snapshot& before)
    {
        const Snapshot now = Take(form_->studio.Cells());
        ++tally_[good_.contains(path)  ? "  loads of good files"
                 : bad_.contains(path) ? "  loads of bad files"
                                       : "  loads refused"];
        if (const auto g = good_.find(path); g != good_.end()) {
            if (now != g->second) throw Failure{"loading " + path.toStdString() + " did not give its cells"};
            if (!messages_.shown.isEmpty() || !messages_.errors.isEmpty())
                throw Failure{"a good file brought up a box"};
        } else if (bad_.contains(path)) {
            if (!now.empty()) throw Failure{"a bad file left cells behind"};
            if (messages_.shown != QStringList{"information: Invalid file"})
                throw Failure{"a bad file did not say \"Invalid file\""};
        } else if (refused_.contains(path)) {
            if (now != before) throw Failure{"a file that cannot be read changed the scene"};
            if (messages_.errors.size() != 1) throw Failure{"a file that cannot be read showed no error"};
        }
    }

    QString AnyLoadable()
    {
        const int k = Pick(0, 9);
        if (k < 5) {
            auto it = good_.begin();
            std::advance(it, Pick(0, int(good_.size()) - 1));
            return it->first;
        }
        if (k < 7) return bad_[Pick(0, int(bad_.size()) - 1)];
        return refused_[Pick(0, int(refused_.size()) - 1)];
    }

    void Drop()
    {
        QList<QUrl> urls;
        const int n = Chance(10) ? Pick(0, 80) : Pick(1, 3);
        for (int i = 0; i < n; ++i) {
            const int k = Pick(0, 9);
            if (k < 6) urls << QUrl::fromLocalFile(AnyLoadable());
            else if (k < 9) urls << QUrl::fromLocalFile(ignored_[Pick(0, int(ignored_.size()) - 1)]);
            else urls << QUrl("https://example.org/scene.tr1");
        }
        QMimeData data;
        if (Chance(95)) data.setUrls(urls);
        else data.setText("0,0,1,0,0,1,1,1,0");
        // Only local files count, and of those only the first.
        QString first;
        for (const QUrl& url : urls)
            if (url.isLocalFile()) {
                first = url.toLocalFile();
                break;
            }
        Note(QString("drop of %1 files, the first %2").arg(urls.size()).arg(first.right(60)));
        const SaveFirst asked = AnswerSaveFirst();
        const Snapshot before = Take(form_->studio.Cells());
        const QPoint at(Pick(0, 320), Pick(0, 232));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &drop);
        }
        if (!data.hasUrls() || !first.endsWith(".tr1", Qt::CaseInsensitive)) {
            if (Take(form_->studio.Cells()) != before) throw Failure{"a drop of no scene file changed the scene"};
            if (!messages_.shown.isEmpty() || !messages_.errors.isEmpty() || !messages_.saveFirstQuestions.isEmpty())
                throw Failure{"a drop of no scene file said something"};
            dialogs_.answers.clear();
            return;
        }
        if (CheckSaveFirst(asked)) CheckLoadOutcome(first, before);
    }

    void Open()
    {
        dialogs_.answer = Chance(90) ? std::optional(AnyLoadable()) : std::nullopt;
        if (dialogs_.answer && Chance(30) && !saved_.isEmpty())
            dialogs_.answer = saved_[Pick(0, int(saved_.size()) - 1)];
        Note(QString("open %1").arg(dialogs_.answer.value_or("(cancelled)").right(60)));
        const SaveFirst asked = AnswerSaveFirst();
        const Snapshot before = Take(form_->studio.Cells());
        if (Chance(20)) QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
        else QTest::mouseClick(form_->SpeedButton1, Qt::LeftButton);
        if (asked.Unsaved != (messages_.saveFirstQuestions.size() == 1)) throw Failure{"an open asked wrongly"};
        if (!CheckSaveFirst(asked)) return;
        if (!dialogs_.answer) {
            if (Take(form_->studio.Cells()) != before) throw Failure{"a cancelled open changed the scene"};
        } else {
            CheckLoadOutcome(*dialogs_.answer, before);
        }
    }

    // A target for a save or an export: a new file, one written before, a missing folder, a folder, or
    // a name without suffix that the filter completes.
    SaveChoice AnyTarget(const QString& suffix)
    {
        const int k = Pick(0, 11);
        QString name;
        if (k >= 10) {
            // A file with a second hard link, a symbolic link, a read-only file or a FIFO.
            static const QStringList special{"out/linked", "out/symlink", "out/readonly", "out/pipe"};
            name = Path(OneOf(std::vector<QString>(special.begin(), special.end())));
            return {name + (Chance(80) ? "." + suffix : QString()), suffix};
        }
        if (k < 3) name = Path(QString("out/new %1").arg(Pick(0, 30)));
        else if (k < 5 && !saved_.isEmpty()) name = saved_[Pick(0, int(saved_.size()) - 1)].chopped(4);
        else if (k < 6) name = Path("gone/away/file");
        else if (k < 7) name = Path("folder");  // "folder.tr1" is a folder
        else if (k < 8) name = Path("out/ünïcødé ☃ #%");
        else name = Path(QString("out/%1").arg(QString(200, 'n')));
        if (Chance(50)) name += "." + suffix;
        return {name, suffix};
    }

    // What a save or an export that went through writes: the scene's text, or the view as it is now,
    // without the highlight and ghost, in the format the name or else the filter says.
    QByteArray Written(bool scene, const SaveChoice& choice, const QString& path) const
    {
        if (scene) return QByteArray::fromStdString(form_->studio.SceneText());
        const QString suffix = QFileInfo(path).suffix().toLower();
        const bool png = suffix == "png" || (suffix != "bmp" && choice.FilterSuffix == "png");
        const PictureFormat& format = *PictureFormatOfSuffix(png ? "png" : "bmp");
        // With the options as they start, the view as it shows after the export (when it shows every
        // level as it is); with others, the export's own drawing of them.
        const std::vector<std::uint8_t> bytes =
            exportOptions_ == ExportOptions{} && form_->studio.Upper() == UpperLevels::Shown
                ? Encode(format, {form_->studio.Image1()})
                : form_->studio.Export(format, exportOptions_).Bytes;
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }

    // Runs a save or an export and checks what it left: the new bytes when it went through, the old
    // ones, byte for byte, when it was declined or failed; a failure always shows its error box.
    bool WriteThrough(bool scene, const SaveChoice& choice, QWidget* button = nullptr)
    {
        const QString what = scene ? "save" : "export";
        const QString path = CompletedFileName(choice.Name, choice.FilterSuffix);
        const PathState before = StateOf(path);
        const bool link = QFileInfo(path).isSymLink();
        const QString otherName =
            path.contains("/out/linked") ? QString(path).replace("/out/linked", "/out/other name") : QString();
        const PathState otherBefore = StateOf(otherName);
        messages_.replace = Chance(70);
        messages_.changedAnswer = Chance(50) ? FileChangedAnswer::Replace : FileChangedAnswer::Cancel;
        // A No shows the dialog again, as it was left; the user then cancels it.
        if (!messages_.replace && before.Kind == PathState::File) dialogs_.answers = {choice.Name, std::nullopt};
        const bool cut = Chance(15);
        const rlim_t limit = rlim_t(Pick(0, 200));
        Note(QString("%1 to %2%3").arg(what, path.right(60), cut ? QString(" cut at %1 bytes").arg(limit) : QString()));
        {
            std::optional<testing::FileSizeLimit> cap;
            if (cut) cap.emplace(limit);
            QTest::mouseClick(button ? button : scene ? form_->SpeedButton2 : form_->SpeedButton7, Qt::LeftButton);
            form_->Exports().Finish();  // an export is written while the window goes on, and so is a save
            form_->FinishSave();
        }
        dialogs_.answers.clear();
        const PathState after = StateOf(path);
        if (!otherName.isEmpty() && StateOf(otherName) != otherBefore)
            throw Failure{"a write reached the other name of a hard link"};
        if (link && !QFileInfo(path).isSymLink()) throw Failure{"a write replaced a symbolic link"};
        // A save to the scene's own file, which the soak changed on disk since, asks about that too, and
        // Cancel there (or Save As, whose dialog is not answered) leaves the file.
        const bool declined =
            (before.Kind == PathState::File && !messages_.replace) ||
            (!messages_.changedQuestions.isEmpty() && messages_.changedAnswer != FileChangedAnswer::Replace);
        if (!messages_.changedQuestions.isEmpty()) ++tally_["  writes over a changed file, asked first"];
        if (messages_.questions.size() != (before.Kind == PathState::File ? 1 : 0))
            throw Failure{"asked the wrong number of times"};
        ++tally_[!messages_.errors.isEmpty() ? "  writes failed" : declined ? "  writes declined" : "  writes done"];
        if (!messages_.errors.isEmpty() || declined) {
            if (after != before)
                throw Failure{what.toStdString() + " failed or was declined and did not leave the old file"};
            if (messages_.errors.size() > 1) throw Failure{"more than one error box"};
            return false;
        }
        const QByteArray wanted = Written(scene, choice, path);
        if (after.Kind != PathState::File || after.Bytes != wanted)
            throw Failure{what.toStdString() + " reported nothing but did not write " + path.toStdString()};
        if (cut && limit < rlim_t(wanted.size())) throw Failure{"a write cut short was reported as done"};
        bad_.removeAll(path);
        if (scene) {
            if (!saved_.contains(path)) saved_ << path;
            good_[path] = Take(form_->studio.Cells());
        } else {
            good_.erase(path);  // a picture now where a scene may have been
            saved_.removeAll(path);
            if (path.endsWith(".tr1", Qt::CaseInsensitive) && !bad_.contains(path)) bad_ << path;
        }
        return true;
    }

    void Save()
    {
        // Ctrl+S writes a scene with a file straight there.
        const QString own = QFile::decodeName(QByteArray::fromStdString(form_->studio.SceneFile()));
        if (!own.isEmpty() && Chance(25)) {
            Note("Ctrl+S to " + own.right(60));
            dialogs_.Answer(std::nullopt);  // a dialog after a failed write is cancelled
            // The soak's own saves and exports change the scene's file at times: the question that
            // follows is answered Replace or Cancel (Save As would go to the dialog, cancelled here).
            messages_.changedAnswer = Chance(50) ? FileChangedAnswer::Replace : FileChangedAnswer::Cancel;
            const Snapshot now = Take(form_->studio.Cells());
            const PathState before = StateOf(own);
            QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
            form_->FinishSave();  // written while the window goes on
            const bool asked = !messages_.changedQuestions.isEmpty();
            if (asked) ++tally_["  saves over a changed file, asked first"];
            if (asked && messages_.changedAnswer == FileChangedAnswer::Cancel) {
                if (!(StateOf(own) == before)) throw Failure{"Cancel over a changed file still wrote it"};
            } else if (Holds(own, now)) {
                if (form_->studio.Unsaved()) throw Failure{"saved with Ctrl+S, but the scene is still unsaved"};
                good_[own] = now;
                bad_.removeAll(own);
            } else if (messages_.errors.size() != 1) {
                throw Failure{"Ctrl+S wrote nothing and said nothing"};
            }
            ++tally_["  saves to the scene's file"];
            return;
        }
        const std::optional<SaveChoice> choice = Chance(92) ? std::optional(AnyTarget("tr1")) : std::nullopt;
        dialogs_.Answer(choice);
        if (!choice) {
            Note("save cancelled");
            QTest::mouseClick(form_->SpeedButton2, Qt::LeftButton);
            return;
        }
        WriteThrough(true, *choice);
    }

    void Export()
    {
        std::optional<SaveChoice> choice =
            Chance(92) ? std::optional(AnyTarget(Chance(50) ? "bmp" : "png")) : std::nullopt;
        // Now and then the name says the other format, or a scene's suffix.
        if (choice && Chance(20)) choice->Name += Chance(50) ? ".png" : ".tr1";
        dialogs_.Answer(choice);
        if (!choice) {
            Note("export cancelled");
            QTest::mouseClick(form_->SpeedButton7, Qt::LeftButton);
            form_->Exports().Finish();
            return;
        }
        // Now and then other options in the "Export" dialog, which it remembers, or a cancelled one.
        dialogs_.exportChoice.reset();
        dialogs_.exportCancelled = Chance(5);
        if (Chance(25)) {
            std::optional<int> margin;
            if (Chance(40)) margin = Pick(0, MaxCropMargin);
            std::optional<int> top;
            if (Chance(20)) top = form_->studio.State().CurrentZ;
            dialogs_.exportChoice = ExportOptions{Chance(20), Chance(50), margin, Pick(1, 2), top};
        }
        exportOptions_ = dialogs_.exportChoice.value_or(form_->RememberedExportOptions());
        const QString path = CompletedFileName(choice->Name, choice->FilterSuffix);
        const bool nothing = !form_->studio.ExportSize(exportOptions_);
        if (dialogs_.exportCancelled || nothing) {
            // Nothing is written: the options were cancelled, or there is nothing to crop, which is said.
            const PathState before = StateOf(path);
            Note(QString("export to %1, %2").arg(path.right(60), nothing ? "nothing to crop" : "options cancelled"));
            if (!messages_.replace && before.Kind == PathState::File) dialogs_.answers = {choice->Name, std::nullopt};
            QTest::mouseClick(form_->SpeedButton7, Qt::LeftButton);
            form_->Exports().Finish();
            dialogs_.answers.clear();
            const bool declined = before.Kind == PathState::File && !messages_.replace;
            const bool cancelled = std::exchange(dialogs_.exportCancelled, false);
            if (StateOf(path) != before) throw Failure{"an export with nothing to write changed its file"};
            const QStringList told =
                !declined && !cancelled ? QStringList{"Nothing to Export: There is nothing to crop: no block is drawn."}
                                        : QStringList{};
            if (messages_.shown != told) throw Failure{"an export with nothing to crop did not say so once"};
            ++tally_["  exports with nothing to write"];
            return;
        }
        Note(QString("export with options %1%2%3 x%4")
                 .arg(exportOptions_.Whole ? "whole " : "")
                 .arg(exportOptions_.Transparent ? "transparent " : "")
                 .arg(exportOptions_.CropMargin ? QString("crop %1 ").arg(*exportOptions_.CropMargin) : QString())
                 .arg(exportOptions_.Scale));
        WriteThrough(false, *choice);
    }

    // ---- the checks ----

    void Check()
    {
        // Every block whole.
        if (const auto broken = testing::BrokenBlock(form_->studio.Cells())) throw Failure{"broken block: " + *broken};
        // What is on screen is the view, whatever happened last.
        CheckScreen();
        // The view is a full redraw of the scene and the state. The overlay may lag behind a choice of
        // kind or colour, and an export shows the view without it, until the pointer moves; then it
        // must be exact.
        if (!(form_->studio.Image1() == testing::FullRedraw(reference_, form_->studio))) {
            PointerMove(true);
            if (!(form_->studio.Image1() == testing::FullRedraw(reference_, form_->studio)))
                throw Failure{"the view differs from a full redraw"};
            CheckScreen();
        }
        // Saved and loaded again, through a real file, the scene is the same.
        {
            const QString path = Path("roundtrip.tr1");
            QString error;
            if (!WriteWholeFile(path, QByteArray::fromStdString(form_->studio.SceneText()), error))
                throw Failure{"cannot save the scene: " + error.toStdString()};
            const std::optional<std::string> bytes = ReadSceneFile(path, error);
            if (!bytes) throw Failure{"cannot read the saved scene: " + error.toStdString()};
            const std::unique_ptr<CellGrid> grid = CellGrid::Create();
            if (!ReadSceneText(*bytes, *grid).Valid) throw Failure{"the saved scene does not read back"};
            if (Take(*grid) != Take(form_->studio.Cells())) throw Failure{"the saved scene reads back different"};
        }
        // No handler inside another.
        if (form_->MaxHandlerDepth() > 1) throw Failure{"a handler ran inside another"};
        // No temporary file left anywhere in the folder: the program's are hidden, and the soak makes none.
        QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).fileName().startsWith('.'))
                throw Failure{"a temporary file was left: " + file.toStdString()};
        }
        // Memory and descriptors, once warmed up.
        if (warmedUp_) {
            const std::size_t heap = HeapInUse() - form_->studio.UndoHistory().Bytes();
            peakHeap_ = std::max(peakHeap_, heap);
            if (heap > warmHeap_ + HeapGrowthBound)
                throw Failure{QString("the heap grew from %1 to %2 MiB besides the undo history")
                                  .arg(warmHeap_ / MiB, 0, 'f', 1)
                                  .arg(heap / MiB, 0, 'f', 1)
                                  .toStdString()};
            const QStringList fds = OpenDescriptors(home_.StateFolder());
            if (fds.size() > warmFds_.size())
                throw Failure{QString("open descriptors grew from %1 to %2, by: %3")
                                  .arg(warmFds_.size())
                                  .arg(fds.size())
                                  .arg(Gained(fds, warmFds_).join(", "))
                                  .toStdString()};
        }
    }

    void CheckScreen()
    {
        // As a person sees it: once the window has done what it queued. A zoom key resizes the window
        // and asks for its repaint, which comes when the key's handler has returned; grabbed before
        // that, the window's picture is still the old size.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QImage window =
            form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The view's picture, each pixel a square of the view's factor, in the middle of its room, which
        // is white around it.
        const int ratio = form_->DeviceRatio(), factor = form_->ViewFactor();
        const QRect room = form_->Image1->geometry();
        const QImage onScreen = window.copy(QRect(room.topLeft() * ratio, room.size() * ratio));
        QImage expected(onScreen.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        const QImage picture = ToQImage(form_->studio.Image1()).convertToFormat(QImage::Format_RGB32);
        QPainter(&expected).drawImage(
            form_->Image1->DeviceOffset(),
            picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (onScreen != expected) throw Failure{"the window does not show the view"};
    }

    void WarmUp()
    {
        warmedUp_ = true;
        warmHeap_ = peakHeap_ = HeapInUse() - form_->studio.UndoHistory().Bytes();
        warmFds_ = OpenDescriptors(home_.StateFolder());
        std::printf("soak: warmed up after %ld events: heap %.1f MiB besides the undo history, %d descriptors; "
                    "the heap may grow by %.0f MiB\n",
                    done_, warmHeap_ / MiB, int(warmFds_.size()), HeapGrowthBound / MiB);
        std::fflush(stdout);
    }

    void Progress()
    {
        const History& h = form_->studio.UndoHistory();
        std::printf(
            "soak: %ld events checked; heap %.1f MiB (peak %.1f) besides %.1f MiB of undo history in %zu steps; "
            "%d descriptors\n",
            done_, (HeapInUse() - h.Bytes()) / MiB, peakHeap_ / MiB, h.Bytes() / MiB, h.UndoCount() + h.RedoCount(),
            int(OpenDescriptors().size()));
        std::fflush(stdout);
    }

    int Report(const std::string& what)
    {
        std::fprintf(stderr, "soak: FAILED after %ld events (seed %u): %s\nthe events before it:\n", done_, seed_,
                     what.c_str());
        for (const std::string& e : recent_) std::fprintf(stderr, "  %s\n", e.c_str());
        std::printf("soak: %ld events, 1 failure\n", done_);
        return 1;
    }

    long events_;
    unsigned seed_;
    long every_;
    long done_ = 0;
    std::mt19937 random_;
    QTemporaryDir folder_;
    testing::SilentSound sound_;
    testing::ScriptedDialogs dialogs_;
    testing::RecordingMessages messages_;
    std::unique_ptr<Tmainform> form_;
    Studio reference_;
    std::map<QString, Snapshot> good_;  // files whose cells a load must give
    QStringList bad_, refused_, ignored_, saved_;
    std::deque<std::string> recent_;
    std::map<std::string, long> tally_;    // events by kind, and what the file events came to
    std::map<QString, Snapshot> orphans_;  // copies in the state folder that no window owns, with their blocks
    ExportOptions exportOptions_;          // what the export in progress draws
    int starts_ = 0;
    int kept_ = 0;  // files saved before a load, a drop or NEW
    // Their names come round again, so the files and the soak's records of them stay few however long it runs.
    static constexpr int KeptNames = 24;
    bool warmedUp_ = false;
    std::size_t warmHeap_ = 0, peakHeap_ = 0;
    QStringList warmFds_;
};

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform says so each time the window is raised or shown again.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith("This plugin does not support")) return;
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok1 = false, ok2 = false, ok3 = true;
    const long events = args.size() >= 3 ? args[1].toLong(&ok1) : 0;
    const unsigned seed = args.size() >= 3 ? args[2].toUInt(&ok2) : 0;
    long every = 500;
    if (args.size() == 5 && args[3] == "--every") every = args[4].toLong(&ok3);
    if (!ok1 || !ok2 || !ok3 || events <= 0 || every <= 0 || (args.size() != 3 && args.size() != 5)) {
        std::fprintf(stderr, "usage: trevalo-soak EVENTS SEED [--every N]\n");
        return 2;
    }
    Soak soak(events, seed, every);
    return soak.Run();
}
