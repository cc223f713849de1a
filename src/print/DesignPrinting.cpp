#include "print/DesignPrinting.h"

#include <QDir>
#include <QFileInfo>

#include "files/DesignFile.h"

DesignFileResult DesignForPrinting::load(const QString& fileName)
{
    path = fileName;
    const DesignFileRead read = readDesignFile(editor.manager(), fileName);
    layout = read.layout;
    linkedPath = read.linkedDatabasePath;
    // A damaged stored zoom of 0 or below is shown at 100.
    editor.zoom = read.zoom > 0 ? read.zoom : 100;
    return read.result;
}

PrintDesign DesignForPrinting::printDesign()
{
    PrintDesign d;
    d.manager = &editor.manager();
    d.layout = layout;
    d.caption = QFileInfo(path).fileName();
    return d;
}

QString resolveLinkedPath(const QString& designPath, const QString& linkedPath)
{
    if (linkedPath.isEmpty())
        return {};
    // Links written on Windows may use backslashes.
    QString link = linkedPath;
    if (!QFileInfo::exists(link) && link.contains('\\'))
        link.replace('\\', '/');
    if (QFileInfo(link).isAbsolute())
        return link;
    return QDir::cleanPath(QFileInfo(designPath).absoluteDir().filePath(link));
}
