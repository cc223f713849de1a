#include "ui/printing/LayoutSwitch.h"

#include <algorithm>

#include "model/Folds.h"
#include "model/ObjectManager.h"
#include "system/Messages.h"
#include "ui/printing/OpenDesignPrinting.h"
#include "ui/shell/DesignDocument.h"

namespace {

constexpr int kRegionsCarried = 3;

} // namespace

std::unique_ptr<DesignDocument> designOnLayout(DesignDocument& from, const LayoutRecord& layout, int untitledNumber)
{
    auto to = std::make_unique<DesignDocument>();
    if (!to->startBlank(layout, untitledNumber))
        return nullptr;
    if (!storeShownRegion(from))
        return nullptr;
    {
        const uint8_t fromFold = from.layout().foldType, toFold = layout.foldType;
        const int regions = std::min({int(regionCaptions(fromFold).size()), int(regionCaptions(toFold).size()),
                                      kRegionsCarried});
        for (int region = 0; region < regions; ++region) {
            const RegionId fromSlot = regionSlotFor(fromFold, region), toSlot = regionSlotFor(toFold, region);
            to->editor.manager().slot(toSlot.side, toSlot.panel) =
                from.editor.manager().slot(fromSlot.side, fromSlot.panel);
        }
    }
    // The new design shows its first region, now with the old one's content:
    // the blank card it showed is dropped, not stored over the copy.
    to->editor.manager().detachLiveRegion();
    if (!to->editor.showRegion(regionSlotFor(layout.foldType, 0))) {
        Messages::error(to->editor.manager().errorString());
        return nullptr;
    }
    to->editor.card().overlay = stockOverlayFor(layout.stockType);
    to->editor.markChanged();
    return to;
}

void applyEditedLayout(DesignDocument& document, const LayoutRecord& layout)
{
    document.setLayout(layout);
    document.editor.setCardShape(layout.regionSize(), stockOverlayFor(layout.stockType));
}
