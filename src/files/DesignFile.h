#pragma once
// Design files (".lpd") and templates (".cct"): a 528-byte header, the
// LayoutRecord, then one block per non-empty region slot.

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/LayoutRecord.h"

class ObjectManager;

// How reading or writing a design ended. The values are the numbers a
// message shows the user ("error 1003"); nothing else inside the program
// deals in them.
enum class DesignFileResult : int32_t {
    Success = 1,
    LoadError = 1000,
    BadVersion = 1002,
    SaveError = 1003,
    RegionSize = 1004,  // the layout's regions lie outside the region size limits (Folds.h)
    OutOfMemory = 1100,
};
constexpr int32_t resultNumber(DesignFileResult result) { return static_cast<int32_t>(result); }
// The text of a result; the region size limits are given in millimetres when
// metricUnits, else in inches (the caller's "Metric units" option).
QString designFileResultText(DesignFileResult result, bool metricUnits);

constexpr int32_t kDesignFileVersion = 700;
constexpr uint32_t kDesignFileSignature = 0x7B34DEA1;
constexpr int kDesignHeaderSize = 528;
constexpr int kLinkedPathOffset = 272;
constexpr int kLinkedPathSize = 256;
constexpr int kRegionRecordSize = 140;

// True when bytes start the way every design file does (any version): a
// file without it is no design file at all.
bool hasDesignFileSignature(QByteArrayView bytes);

struct DesignFileInfo {
    int32_t version = 0;
    uint32_t signature = 0;
    int32_t zoom = 100;
    int32_t regionCount = 0;
    // (side, panel) of each region block, in file order.
    std::vector<std::pair<int, int>> blockSlots;
};

// Stores the live region into its slot first (the card keeps it), then
// writes atomically: the previous file survives a failed save. On failure
// *error (when given) says why. What a save means to the history is the
// editor's business, not this layer's.
bool writeDesignFile(ObjectManager& manager, const QString& fileName, const LayoutRecord& layout,
                     const QString& linkedDatabasePath, int32_t zoom, QString* error = nullptr);
QByteArray buildDesignFile(ObjectManager& manager, const LayoutRecord& layout, const QString& linkedDatabasePath,
                           int32_t zoom);

// A design read into a manager: how it ended and what the header and the
// layout record held.
struct DesignFileRead {
    DesignFileResult result = DesignFileResult::LoadError;
    LayoutRecord layout;
    QString linkedDatabasePath;
    int32_t zoom = 100;
    DesignFileInfo info;
    bool ok() const { return result == DesignFileResult::Success; }
};

// The manager must be new and empty. On success the first region is live.
// A layout whose regions break the size limits gives RegionSize before any
// region is read or sized.
DesignFileRead readDesignFile(ObjectManager& manager, const QString& fileName);
DesignFileRead parseDesignFile(ObjectManager& manager, QByteArrayView bytes);
