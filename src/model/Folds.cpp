#include "model/Folds.h"

#include "model/ModelTexts.h"
#include "model/Units.h"

RegionGeometry regionGeometry(uint8_t layoutUnit, uint32_t foldType, int32_t sheetSide, int32_t elementWidth,
                              int32_t elementHeight)
{
    RegionGeometry geometry;
    if (foldType > 8)
        return geometry;
    geometry.flat = foldType == 0;
    geometry.sideFold = foldType == 1 || foldType == 3 || foldType == 5 || foldType == 7;
    int32_t w = elementWidth;
    int32_t h = elementHeight;
    if (!geometry.flat) {
        if (geometry.sideFold)
            w /= 2;
        else
            h /= 2;
    }
    geometry.width = layoutToDesignUnits(layoutUnit, w);
    geometry.height = layoutToDesignUnits(layoutUnit, h);
    geometry.regionCount = geometry.flat || sheetSide != 0 ? 1 : 2;
    return geometry;
}

QStringList regionCaptions(uint32_t foldType)
{
    if (foldType > 8)
        return {};
    using namespace ModelTexts;
    if (foldType == 0)
        return {FrontRegion, BackRegion};
    const bool business = foldType <= 4;
    if (business)
        return {InsideRegion, InsideCoverRegion, CoverRegion};
    return {CoverRegion, InsideCoverRegion, InsideRegion};
}

RegionId regionSlotFor(uint32_t foldType, int32_t regionIndex)
{
    if (foldType == 0)
        return {regionIndex >= 1 ? 1 : 0, 0};
    if (foldType <= 4) {
        if (regionIndex <= 0)
            return {0, 1};
        return regionIndex == 1 ? RegionId{0, 0} : RegionId{1, 0};
    }
    if (foldType <= 8) {
        if (regionIndex <= 0)
            return {1, 0};
        return regionIndex == 1 ? RegionId{0, 0} : RegionId{0, 1};
    }
    return {};
}

QString foldTypeName(uint32_t foldType)
{
    return foldType < uint32_t(ModelTexts::FoldTypeNames.size()) ? ModelTexts::FoldTypeNames[foldType] : QString();
}

bool regionSizeAllowed(int32_t width, int32_t height)
{
    return width >= kMinRegionSize && width <= kMaxRegionSize && height >= kMinRegionSize &&
           height <= kMaxRegionSize;
}

QString regionSizeMessage(bool metricDisplay)
{
    return ModelTexts::regionSizeLimits(formatFixed(unitsToDisplay(kMinRegionSize, metricDisplay, 0), 2),
                                        formatFixed(unitsToDisplay(kMaxRegionSize, metricDisplay, 0), 2),
                                        metricDisplay);
}
