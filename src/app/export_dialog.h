#pragma once
// The "Export" dialog shown after the file dialog: what to draw (the view or the whole scene), on what
// (the floor or nothing), which levels (all, or up to the current one), whether to crop to the blocks
// and with what margin, how many times larger, and the size in pixels that makes.
#include <QDialog>
#include <functional>
#include <optional>

#include "render/export.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace trevalo {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // `sizeOf` gives the size the options make, or nothing when cropping finds no block. Transparency
    // is shown greyed, and kept, when the chosen format has none.
    ExportDialog(QWidget* parent, const ExportOptions& options, bool transparentPossible, int currentLevel,
                 std::function<std::optional<Rect>(const ExportOptions&)> sizeOf);
    // The options as the dialog shows them (the greyed transparency included).
    ExportOptions Options() const;

    QRadioButton* View = nullptr;
    QRadioButton* Whole = nullptr;
    QRadioButton* Floor = nullptr;
    QRadioButton* Transparent = nullptr;
    QRadioButton* AllLevels = nullptr;
    QRadioButton* UpToLevel = nullptr;
    QCheckBox* Crop = nullptr;
    QSpinBox* Margin = nullptr;
    QSpinBox* Scale = nullptr;
    QLabel* Size = nullptr;

private:
    void ShowSize();
    std::function<std::optional<Rect>(const ExportOptions&)> sizeOf_;
    int currentLevel_;
};

}  // namespace trevalo
