#include "Util/AppToolBox.h"

#include "Util/PNRecordIO.h"
#include "engine/String.h"

namespace {
const char kIsHDKey[] = "is_hd";
const int kHD = 2;
const int kSD = 1;
}  // namespace

void AppToolBox::saveIsHD(bool hd) {
    PNRecordIO::write(engine::String::create(kIsHDKey), hd ? kHD : kSD);
}

bool AppToolBox::existIsHDKey() {
    return PNRecordIO::maxRecord(engine::String::create(kIsHDKey)) > 0;
}

bool AppToolBox::isHD() {
    return PNRecordIO::maxRecord(engine::String::create(kIsHDKey)) == kHD;
}
