/*
 * Gives the scene's cells their memory and keeps two records of change: the generation, which
 * caches compare, and the journal, when one is attached. Create maps the pages and the Mapping
 * member unmaps them. SetColors and ClearWorkingRange write without MutableAt, so they raise the
 * generation themselves and note old values before overwriting them.
 */
#include "scene/grid.h"

#include "scene/journal.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <type_traits>

namespace trevalo {

static_assert(std::is_aggregate_v<TBlockCell> && std::is_trivially_copyable_v<TBlockCell>,
              "cells are created by zeroed allocation");

std::unique_ptr<CellGrid> CellGrid::Create()
{
    // Cells of 24 bytes need 5,290,752 bytes, which rounds up to three huge pages; with the spare
    // one, 8 MiB of addresses are mapped.
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    constexpr std::size_t Bytes = (CellCount * sizeof(TBlockCell) + HugePage - 1) / HugePage * HugePage;
    std::unique_ptr<CellGrid> grid(new CellGrid);
    Mapping& m = grid->cells_;
    m.Bytes = Bytes + HugePage;  // room to start on a huge-page boundary
    m.Base = mmap(nullptr, m.Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m.Base == MAP_FAILED) {
        // The destructor runs as the exception leaves and must not unmap MAP_FAILED.
        m.Base = nullptr;
        throw std::bad_alloc();
    }
    const auto start = (reinterpret_cast<std::uintptr_t>(m.Base) + HugePage - 1) / HugePage * HugePage;
    madvise(reinterpret_cast<void*>(start), Bytes, MADV_HUGEPAGE);  // a hint; fine if refused
    m.Cells = reinterpret_cast<TBlockCell*>(start);
    return grid;
}

CellGrid::Mapping::~Mapping()
{
    // Base, not the rounded-up Cells, is what mmap returned.
    if (Base) munmap(Base, Bytes);
}

void CellGrid::NoteWrite(std::uint32_t index) { journal_->Note(index, cells_.get()[index]); }

void CellGrid::SetColors(const Palette& colors)
{
    if (colors.Serial() == colors_.Serial()) return;
    ++generation_;
    if (journal_) journal_->NoteColors(colors_);
    colors_ = colors;
}

void CellGrid::ClearWorkingRange()
{
    ++generation_;
    constexpr int Depth = WorkMaxZ - WorkMinZ + 1;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            // z varies fastest in the index, so the working part of a column is one contiguous
            // run.
            const std::uint32_t first = IndexOf(x, y, WorkMinZ);
            TBlockCell* column = &cells_.get()[first];
            if (AllZeroBytes(column, Depth)) continue;  // most columns of a scene are empty
            if (journal_)
                for (int i = 0; i < Depth; ++i)
                    if (column[i] != TBlockCell{}) journal_->Note(first + static_cast<std::uint32_t>(i), column[i]);
            std::fill(column, column + Depth, TBlockCell{});
        }
}

}  // namespace trevalo
