// The scene's colours: adding, changing, moving and removing them, each one undo step.
#include <numeric>

#include "studio/studio.h"

namespace trevalo {

bool Studio::SetColors(const Palette& colors, std::span<const int> renumber)
{
    if (colors == Colors() && renumber.empty()) return false;
    const int current = state_.CurrentColor;
    const Palette before = Colors();
    // A colour number the colours lack draws nothing.
    const auto face = [](const Palette& p, int i) { return p.Has(i) ? std::optional<FaceColor>(p[i]) : std::nullopt; };
    Edit edit(*this);
    bool changed = false;
    // Colours added after the others change no block's looks, unless a block has a number they now
    // give a colour: the blocks need no look then, which keeps the adding of a colour as quick as a click.
    bool same = renumber.empty() && colors.Size() >= before.Size() && !outsideColors_;
    for (int i = 0; same && i < before.Size(); ++i) same = before[i] == colors[i];
    // Each block renumbered, and each that looks other than before: only those are drawn again.
    for (int x = WorkMinXY; x <= WorkMaxXY && !same; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells_->Column(x, y) - GridMinZ;  // indexed by z
            if (AllZeroBytes(column + WorkMinZ, WorkMaxZ - WorkMinZ + 1)) continue;
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) {
                const TBlockCell& cell = column[z];
                if (cell.Kind == BlockKind::Empty) continue;
                const int from = cell.ColorIndex;
                const bool renumbered = from >= 0 && static_cast<std::size_t>(from) < renumber.size() &&
                                        renumber[static_cast<std::size_t>(from)] != from;
                const int to = renumbered ? renumber[static_cast<std::size_t>(from)] : from;
                if (face(before, from) != face(colors, to)) edit.Changed()->push_back({x, y, z, cell});
                if (!renumbered) continue;
                cells_->Mutable(x, y, z).ColorIndex = to;
                changed = true;
            }
        }
    if (current >= 0 && static_cast<std::size_t>(current) < renumber.size())
        state_.CurrentColor = renumber[static_cast<std::size_t>(current)];
    if (!(colors == Colors())) {
        cells_->SetColors(colors);
        changed = true;
    }
    if (!changed) edit.Cancel();
    edit.Complete();
    return changed;
}

bool Studio::AddColors(std::span<const FaceColor> faces)
{
    Palette colors = Colors();
    const int first = colors.Size();
    if (!colors.Insert(first, faces)) return false;
    // Chosen before the refresh that ends the change, which then draws the palette and ghost in it.
    state_.CurrentColor = first;
    SetColors(colors);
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
