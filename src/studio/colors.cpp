// The scene's colours: adding, changing, moving and removing them, each one undo step.
#include <numeric>

#include "studio/studio.h"

namespace trevalo {

bool Studio::SetColors(const Palette& colors, std::span<const int> renumber)
{
    if (colors == Colors() && renumber.empty()) return false;
    const int current = state_.CurrentColor;
    Edit edit(*this);
    bool changed = false;
    if (!renumber.empty()) {
        ForEachWorkingCell([&](int x, int y, int z) {
            const TBlockCell& cell = cells_->At(x, y, z);
            if (cell.Kind == BlockKind::Empty || cell.ColorIndex < 0 ||
                static_cast<std::size_t>(cell.ColorIndex) >= renumber.size() ||
                renumber[static_cast<std::size_t>(cell.ColorIndex)] == cell.ColorIndex)
                return;
            cells_->Mutable(x, y, z).ColorIndex = renumber[static_cast<std::size_t>(cell.ColorIndex)];
            changed = true;
        });
        if (current >= 0 && static_cast<std::size_t>(current) < renumber.size())
            state_.CurrentColor = renumber[static_cast<std::size_t>(current)];
    }
    if (!(colors == Colors())) {
        cells_->SetColors(colors);
        changed = true;
    }
    if (!changed) edit.Cancel();
    // The colours' change draws the whole view anew, and the palette and swatches with it.
    return changed;
}

bool Studio::AddColors(std::span<const FaceColor> faces)
{
    Palette colors = Colors();
    const int first = colors.Size();
    if (!colors.Insert(first, faces)) return false;
    SetColors(colors);
    ChooseColor(first);
    return true;
}

bool Studio::ChangeColor(int index, FaceColor face)
{
    Palette colors = Colors();
    return colors.Set(index, face) && SetColors(colors);
}

bool Studio::MoveColor(int from, int to)
{
    Palette colors = Colors();
    if (!colors.Move(from, to)) return false;
    // Every colour between the two steps one place towards `from`.
    std::vector<int> renumber(static_cast<std::size_t>(colors.Size()));
    std::iota(renumber.begin(), renumber.end(), 0);
    const int step = from < to ? -1 : 1;
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) renumber[static_cast<std::size_t>(i)] = i + step;
    renumber[static_cast<std::size_t>(from)] = to;
    return SetColors(colors, renumber);
}

bool Studio::RemoveColor(int index, int replacement)
{
    Palette colors = Colors();
    if (replacement == index || !colors.Has(replacement) || !colors.Erase(index)) return false;
    std::vector<int> renumber(static_cast<std::size_t>(colors.Size() + 1));
    for (int i = 0; i < static_cast<int>(renumber.size()); ++i)
        renumber[static_cast<std::size_t>(i)] = i < index ? i : i - 1;
    renumber[static_cast<std::size_t>(index)] = replacement < index ? replacement : replacement - 1;
    return SetColors(colors, renumber);
}

bool Studio::ColorInUse(int index) const
{
    bool used = false;
    for (int x = WorkMinXY; x <= WorkMaxXY && !used; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY && !used; ++y) {
            const TBlockCell* column = cells_->Column(x, y) - GridMinZ;
            for (int z = WorkMinZ; z <= WorkMaxZ && !used; ++z)
                used = column[z].Kind != BlockKind::Empty && column[z].ColorIndex == index;
        }
    return used;
}

void Studio::ColorsChanged()
{
    shownColors_ = cells_->Colors().Serial();
    if (!Colors().Has(state_.CurrentColor))
        state_.CurrentColor = std::clamp(state_.CurrentColor, 0, Colors().Size() - 1);
    DrawPalette(state_.PlaceKind);
    DrawSwatches();
    if (observer_) observer_->ColorsChanged();
}

}  // namespace trevalo
