/*
 * Lays blocks top to bottom with a running y on the last page. A block opens a new page when it is
 * flagged new_page, or when it and the chain of blocks it keeps with would overrun the page
 * height. A block on an empty page never breaks, so one taller than a page stays where it is.
 */
#include "sheet_pdf/page_flow.h"

namespace {

// The room block `first` needs on this page: itself and every block it keeps with.
qreal room_needed(const std::vector<FlowBlock>& blocks, std::size_t first, qreal gap) {
    qreal need = gap + blocks[first].height;
    for (std::size_t i = first; blocks[i].keep_with_next && i + 1 < blocks.size(); ++i)
        need += blocks[i + 1].gap_before + blocks[i + 1].height;
    return need;
}

}  // namespace

std::vector<FlowPage> paginate(const std::vector<FlowBlock>& blocks, qreal page_height) {
    std::vector<FlowPage> pages(1);
    qreal y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const FlowBlock& block = blocks[i];
        qreal gap = y > 0 ? block.gap_before : 0;
        if (y > 0 && (block.new_page || y + room_needed(blocks, i, gap) > page_height)) {
            pages.emplace_back();
            y = 0;
            gap = 0;
            // The repeated head row goes first at top 0, and the row that opened the page follows
            // right below it.
            if (block.repeat >= 0) {
                pages.back().push_back({block.repeat, 0});
                y = blocks[static_cast<std::size_t>(block.repeat)].height;
            }
        }
        pages.back().push_back({static_cast<int>(i), y + gap});
        y += gap + block.height;
    }
    return pages;
}
