/*
 * Runs each defining step, then has Downloader ask the game's own exported function for its
 * request headers through JavaVm.
 */
#include "java/JavaPart.h"

#include "io/Downloader.h"
#include "java/JavaVm.h"
#include "myad/JavaExports.h"

void JavaPart::install(const Settings& settings) {
    defineDevice(settings);
    defineAccount();
    defineAds();
    defineAnalytics();
    defineSharing();
    defineMultiplayer();
    Downloader::setHeaderSource(
        [] { return JavaVm::get().callNative(Java_cn_tonvale_platform_Downloader_getRequestHeaders); });
}
