// Fetches what a song needs from the content server into the writable path.
//  - A request is a short list of files, fetched one after another; those already on the device are skipped. A file
//    gets its name only once it is whole and looks like what it should be.
//  - Audio that fails is tried once more, if the time service shows that the network is up.
//  - Requests may overlap. The callbacks hear only of the first request that starts after they were set: any number of
//    percentages, then one result, which may come inside DownloadMusicToSandBox.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "network/DownloadItem.h"

struct DownloadError;
struct HttpResponse;

class HttpDownLoadingHelper {
public:
    /// Both numbers of a result when every file is there. Any other pair is an error.
    static constexpr int kSuccess = -666;

    static HttpDownLoadingHelper* getInstance();

    /// "2009.mp3" fetches a song to play, "2009r.mp3" its preview.
    void DownloadMusicToSandBox(const std::string& name);
    /// Sets GameData::adSwitch from the server's "aaad.json", later.
    void DownloadAdConfig();
    /// The file that was last asked for.
    const std::string& getMusicNameString() const { return mMusicName; }

    void setDownLoadProgressCallback(Callback<void(float percent)> callback);
    void setDownLoadSuccessCallback(Callback<void(int code, int detail)> callback);
    void cleanDownLoadCallbacks();

private:
    struct Request {
        int serial = 0;
        std::string name;
        int songId = 0;
        bool isPreview = false;
        bool hasRetried = false;
        std::vector<DownloadItem> items;
        std::size_t index = 0;

        const DownloadItem& item() const { return items[index]; }
    };

    HttpDownLoadingHelper() = default;

    void onDownloadSend(Request request);
    void downloadMultiFile(Request request);
    void onTaskProgress(const Request& request, float share);
    void onFileTaskSuccess(Request request);
    void onTaskError(Request request, const DownloadError& error);
    void onHttpRequest(const Request& request);
    void onHttpComplete(const Request& request, const HttpResponse& response);
    void fail(const Request& request, int code, int detail);
    bool isHeard(const Request& request) const { return request.serial == mHeardSerial; }

    std::string mMusicName;
    int mNextSerial = 1;
    int mHeardSerial = 0;
    Callback<void(float)> mProgressCallback;
    Callback<void(int, int)> mSuccessCallback;
};
