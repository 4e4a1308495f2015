#include "game/THra.h"

#include "vcl/Bitmap.h"

THra::THra() : Background(std::make_unique<TBitmap>()) {
    Background->LoadFromFile("hatter.bmp");
    Background->SetHeight(160);
    Background->SetWidth(160);
    for (int layer = 0; layer < 4; ++layer)
        for (int pos = 0; pos < 16; ++pos)
            Cells[layer][pos] = std::make_unique<TPolicko>(layer, pos);
}

THra::~THra() = default;

void THra::ClearAll() {
    for (auto& layer : Cells)
        for (auto& cell : layer) cell->Clear();
}
