#pragma once
// The paper table: captions, printer paper codes and sizes in design units.

#include <cstdint>

struct PaperInfo {
    const char* caption;
    int32_t code;
    int32_t width;
    int32_t height;
};
constexpr int kPaperTypeCount = 19;
constexpr int kPaperUserDefined = 17;
constexpr int kPaperNone = 18;
const PaperInfo& paperTableEntry(int index);  // index 0..18
bool isKnownPaperIndex(uint32_t paperIndex);
// The paper of an index; Letter (index 0) for an unknown one.
const PaperInfo& paperForIndex(uint32_t paperIndex);

