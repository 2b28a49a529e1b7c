#pragma once

#include <cstdint>
#include <string>

namespace dovunative {

// Banner ads, the maker's cross-promotion, the exit advertisement and install tracking of the host.
class NativeCodeAD {
public:
    static void initADynamic();
    static void displayADynamic(bool show);
    static bool isDisplay();
    static void initDovucon();
    static void displayDovucon();
    static void displayDovuconForResult();
    static void nonDisplayDovucon();
    static void notificationConversionDovucon();
    static bool displayingDovucon();
    static void initBead();
    static void displayBead();
    static void startMAT();
};

}  // namespace dovunative
