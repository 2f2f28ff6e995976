/*
 * Builds a form from a set of export options and turns its controls back into such a set. The
 * controls themselves hold the state: the constructor fills them in, and Options() computes a
 * fresh value from them at each call. A change to a choice, the margin or the scale leads to
 * ShowSize(), which passes that value to the caller's function and shows the size it gives. The
 * caller's options are not written to, so the caller reads Options() once the dialog is accepted.
 */
#include "app/export_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trevalo {

namespace {

// Two choices side by side, one of them taken.
QWidget* Pair(QWidget* parent, QRadioButton* first, QRadioButton* second, bool secondTaken)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(row);
    // Adding a button to the layout moves it under the row widget, so the row owns both; the group
    // makes checking one uncheck the other.
    for (QRadioButton* b : {first, second}) {
        group->addButton(b);
        layout->addWidget(b);
    }
    layout->addStretch();
    (secondTaken ? second : first)->setChecked(true);
    return row;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent, const ExportOptions& options, bool transparentPossible, int currentLevel,
                           std::function<std::optional<Rect>(const ExportOptions&)> sizeOf)
    : QDialog(parent), sizeOf_(std::move(sizeOf)), currentLevel_(currentLevel)
{
    setObjectName("ExportDialog");
    setWindowTitle(tr("Export"));
    View = new QRadioButton(tr("The &view"), this);
    Whole = new QRadioButton(tr("The &whole scene"), this);
    Floor = new QRadioButton(tr("The &floor"), this);
    Transparent = new QRadioButton(tr("&Transparent"), this);
    AllLevels = new QRadioButton(tr("&all"), this);
    UpToLevel = new QRadioButton(tr("&up to the current level"), this);
    UpToLevel->setToolTip(tr("The levels above level %1 are left out.").arg(currentLevel));
    Crop = new QCheckBox(tr("&Crop to blocks, with a margin of"), this);
    Margin = new QSpinBox(this);
    // The range comes before the value, since a spin box clamps what it is given to its range.
    Margin->setRange(0, MaxCropMargin);
    Margin->setSuffix(tr(" px"));
    Scale = new QSpinBox(this);
    Scale->setRange(1, MaxExportScale);
    Scale->setSuffix(" \u00D7");
    Size = new QLabel(this);
    Size->setObjectName("ExportSize");

    auto* form = new QFormLayout;
    form->addRow(tr("What:"), Pair(this, View, Whole, options.Whole));
    form->addRow(tr("Background:"), Pair(this, Floor, Transparent, options.Transparent));
    form->addRow(tr("Levels:"), Pair(this, AllLevels, UpToLevel, options.TopLevel.has_value()));
    auto* crop = new QWidget(this);
    auto* cropRow = new QHBoxLayout(crop);
    cropRow->setContentsMargins(0, 0, 0, 0);
    cropRow->addWidget(Crop);
    cropRow->addWidget(Margin);
    cropRow->addStretch();
    form->addRow(tr("Crop:"), crop);
    form->addRow(tr("&Scale:"), Scale);
    form->addRow(tr("Size:"), Size);
    Crop->setChecked(options.CropMargin.has_value());
    Margin->setValue(options.CropMargin.value_or(0));
    // Done by hand here because the connection that ties Margin to Crop is made only further down.
    Margin->setEnabled(Crop->isChecked());
    Scale->setValue(options.Scale);
    // A format without transparency: the choice stays as it was, for the next PNG, but counts for nothing.
    if (!transparentPossible) {
        Floor->setEnabled(false);
        Transparent->setEnabled(false);
        Transparent->setToolTip(tr("Only a PNG picture can be transparent."));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected after the values are filled in, so that setup does not compute the size again and
    // again. The single call at the end shows the first size, so sizeOf must be callable already
    // at construction.
    for (QRadioButton* b : {View, Whole, Floor, Transparent, AllLevels, UpToLevel})
        connect(b, &QRadioButton::toggled, this, &ExportDialog::ShowSize);
    connect(Crop, &QCheckBox::toggled, Margin, &QSpinBox::setEnabled);
    connect(Crop, &QCheckBox::toggled, this, &ExportDialog::ShowSize);
    connect(Margin, &QSpinBox::valueChanged, this, &ExportDialog::ShowSize);
    connect(Scale, &QSpinBox::valueChanged, this, &ExportDialog::ShowSize);
    ShowSize();
}

ExportOptions ExportDialog::Options() const
{
    ExportOptions o;
    o.Whole = Whole->isChecked();
    o.Transparent = Transparent->isChecked();
    if (Crop->isChecked()) o.CropMargin = Margin->value();
    o.Scale = Scale->value();
    // The level is the one the dialog was opened at: options with a TopLevel of 3, shown at level
    // 5, come back with 5.
    if (UpToLevel->isChecked()) o.TopLevel = currentLevel_;
    return o;
}

void ExportDialog::ShowSize()
{
    const std::optional<Rect> size = sizeOf_(Options());
    Size->setText(size ? tr("%1 × %2 pixels").arg(size->W).arg(size->H) : tr("nothing to crop: no block is drawn"));
}

}  // namespace trevalo
