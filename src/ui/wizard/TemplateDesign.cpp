#include "ui/wizard/TemplateDesign.h"

#include "files/DesignFile.h"
#include "model/Card.h"
#include "model/LayoutRecord.h"
#include "model/ObjectManager.h"

DesignFileRead createFromTemplate(ObjectManager& manager, const QString& templatePath, CardExpert& expert)
{
    DesignFileRead read = readDesignFile(manager, templatePath);
    if (!read.ok())
        return read;
    expert.values.clearFound();
    mergePersonalDataIntoRegions(manager, read.layout.foldType, expert.values);
    if (!expert.background.isEmpty()) {
        manager.card().backImage = expert.background;
        expert.background.clear();
    }
    // A template's own link is not carried over: the design links what the wizard chose.
    read.linkedDatabasePath = expert.databasePath;
    return read;
}
