#pragma once
// A design file described as JSON: header, layout and every region block with
// its objects, named as loading that region would name them (the shape is
// DesignJsonShape.h).

#include <QByteArray>
#include <QString>

#include "files/DesignFile.h"
#include "model/LayoutRecord.h"

QByteArray layoutRecordJson(const LayoutRecord& layout);
struct DesignDescription {
    DesignFileResult result = DesignFileResult::LoadError;
    QByteArray json;  // empty unless the design was read
};
// With pictures, every picture's stored bytes are given as base64, so that
// the description can be built into the same file again (DesignBuild.h).
DesignDescription describeDesignFile(const QString& fileName, bool withPictures = false);
