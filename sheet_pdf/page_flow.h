#pragma once
// Blocks of known height laid from top to bottom onto pages of a given
// height, never split: a block that does not fit opens the next page. A
// heading keeps with what follows it, and a table row that opens a page
// brings its table's head row along.
#include <QtGlobal>
#include <functional>
#include <vector>

class QPainter;

struct FlowBlock {
    qreal height = 0;
    qreal gap_before = 0;        // space above; dropped at the top of a page
    bool keep_with_next = false; // never the last block on a page (headings, head rows)
    int repeat = -1;             // block painted first when this one opens a page: its table's head row
    // Paints the block with its top edge at `top`, in content coordinates.
    std::function<void(QPainter& painter, qreal top)> paint;
    bool new_page = false;       // always opens a page (the figure)
};

struct PlacedBlock {
    int block;  // index into the laid-out blocks
    qreal top;
};
using FlowPage = std::vector<PlacedBlock>;

// The pages the blocks fill; a block taller than a page gets a page of its own.
std::vector<FlowPage> paginate(const std::vector<FlowBlock>& blocks, qreal page_height);
