#pragma once
// The outline of the stock drawn over a card: disc labels and the cards they come on.

#include <cstdint>

enum class StockOverlay { None, CardHigh, CardWide, FullDisc };

// The outline of a layout's stock type; none for flat stock or an unknown type.
constexpr StockOverlay stockOverlayFor(uint8_t stockType)
{
    return stockType <= 3 ? StockOverlay(stockType) : StockOverlay::None;
}
