// The device's services, which the Java part provides. A method that it lacks does nothing and gives false, 0 or "".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "core/Ref.h"
#include "io/Http.h"
#include "myad/JavaClasses.h"

class FunctionLibrary : public Ref {
public:
    static FunctionLibrary* getInstance();

    PROPERTY(std::string, JavaClassName, JavaClass::kFunctions);

    bool getEnableShake() const;
    void setEnableShake(bool enable);
    /// Vibrates, unless that is switched off.
    void doShake(int amount);

    /// A short system message.
    void doAlert(std::string_view text);
    /// The game's own pages are in io/Addresses.h.
    void openWebUrl(std::string_view url);
    void doOpenStoreUrl(std::string_view url);
    void doRate();
    void doSendEmail(int kind, std::string_view text);
    void doShareImage(std::string_view path, std::string_view title, std::string_view text);
    bool copyToPhoto(std::string_view path, std::string_view name);
    bool doCopyPictureToPhoto(std::string_view path, std::string_view name, bool flag);

    /// Schedules the reminder. The Java part words it, so only the delay reaches it.
    void addNoticfy(int delaySeconds, std::string_view title = "", std::string_view text = "", unsigned id = 0,
                    std::string_view extra = "");
    void clearNoticfyIconBadgeNumber() {}
    /// Has the Java part delete the stored preferences.
    void deleteUserDefault();

    std::string getAppPageInfo() const;
    std::string getVersionName() const;
    std::string getReleaseVersion() const;
    std::string getChannel() const;
    std::string getCurrentCountry() const;
    std::string getCountryCodeByIpWho() const;
    bool isGDPRCountry() const;
    /// The offset from UTC in seconds.
    int getGmtTimeZone() const;
    bool isNetworkConnected() const;
    bool isDeviceIPhoneX() const { return false; }
    bool getIsADMOBScreenOut() const;
    bool isDebugMode() const;

    bool useRemoteSongList() const;
    std::string getSongList() const;

    /// The header lines that the content server wants.
    std::vector<std::string> getCDNParamList() const;
    /// GETs `path` from the content server, failing a reply of more than `maxSize` bytes. See Http::replyTo for a
    /// member function as the handler.
    void getResFromCDN(std::string_view path, std::int64_t maxSize, Http::Handler handler);

private:
    FunctionLibrary();

    bool mEnableShake;
};
