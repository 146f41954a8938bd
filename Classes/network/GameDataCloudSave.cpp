// The cloud save's three requests (docs/network.md). Each runs under the spinner, which also keeps a second one out.
// The user id is the only credential, so neither it nor a body that may hold it is logged.
#include "player/GameData.h"

#include "app/SSJSONObject.h"
#include "core/Log.h"
#include "gui/Kit.h"
#include "io/Addresses.h"
#include "io/Http.h"
#include "io/Json.h"
#include "network/CloudText.h"
#include "network/JsonWriter.h"
#include "settings/FacebookDialog.h"
#include "settings/ProgressTouchDialog.h"

namespace {

// Only 1 counts as success for an upload or a deletion. For a download, 2 is no failure: it makes
// the handler upload the local progress instead.
constexpr int kResultDone = 1, kResultNoSuchUser = 2;
constexpr int kSpinnerSeconds = 10;
constexpr int kTipZOrder = 10000, kChoiceZOrder = 99999;
/// A whole catalogue of records takes some 40 kB.
constexpr std::int64_t kMaxReplySize = 1 << 20;

// Results 6 and 7 are taken like 1 here, and for a download only. The caller also asks for a text
// that is not empty, so a 6 without "alldata" ends in the failure tip.
bool bringsData(int result) {
    return result == kResultDone || result == 6 || result == 7;
}

/// False while another request is under way.
bool raiseSpinner() {
    // The dialog itself is the lock. It is looked up by name and no flag is kept, so whatever
    // removes it also lets the next request in.
    if (findInScene(nodeName::kDialogProgress)) return false;
    ProgressTouchDialog::show(kSpinnerSeconds);
    return true;
}

void remove_progress_touch_dialog() {
    removeFromScene(nodeName::kDialogProgress);
}

// `name` serves twice, as the end of the address and as the request's tag. The body is taken by
// value so that it can be moved into the request.
void post(const std::string& name, std::string body, Http::Handler onReply) {
    Http::send({.method = HttpRequest::Method::Post,
                .url = Addresses::get().cloudSave + name,
                .body = std::move(body),
                .tag = name,
                .maxResponseSize = kMaxReplySize},
               std::move(onReply));
}

/// Missing when the request failed.
Json::Value readReply(std::string_view handler, const HttpResponse& response) {
    // The callers read "result" from the returned value without asking whether the request
    // succeeded, so a failure has to yield a value too.
    if (!response.succeeded) {
        Log::info("------GameData::{} : error--{}", handler, response.error);
        return {};
    }
    Json::Value reply = Json::parse(response.body);
    Log::info("------GameData::{} : {} bytes, result={}", handler, response.body.size(), reply["result"].asInt());
    return reply;
}

// Nothing is applied here: the text only goes into the dialog, and it is dropped when no scene is
// running.
void offerCloudData(const std::string& text) {
    if (!runningScene()) return;
    FacebookDialog* choice = FacebookDialog::create();
    choice->setAllDate(text);
    runningScene()->addChild(choice, kChoiceZOrder, nodeName::kFacebookDialog);
}

}  // namespace

void GameData::getAllUserData() {
    if (getUserId().empty() || !raiseSpinner()) return;
    Log::info("------GameData::getAllUserData : code={}", getUploadCode());
    post("getalldata", JsonWriter().addText("uid", getUserId()).addNumber("code", getUploadCode()).finish(),
         Http::replyTo(this, &GameData::onHttpRequestCompletedGetAllData));
}

void GameData::onHttpRequestCompletedGetAllData(const HttpResponse& response) {
    // The spinner has to go first. For a user without a save, setAllUserData() raises its own, and
    // it would return at once if it still found this one.
    remove_progress_touch_dialog();
    const Json::Value reply = readReply("onHttpRequestCompletedGetAllData", response);
    const int result = reply["result"].asInt();
    // Three ways out: 1 with a text opens the dialog, 2 uploads what the device has, and the rest,
    // such as 1 with an empty text, shows the failure tip.
    if (const std::string text = reply["alldata"].asString(); bringsData(result) && !text.empty()) {
        offerCloudData(text);
    } else if (result == kResultNoSuchUser) {
        Log::info("------GameData::onHttpRequestCompletedGetAllData : user not exist");
        setAllUserData();
    } else {
        showTongBuResult(false);
    }
}

void GameData::setAllUserData() {
    if (getUserId().empty() || !raiseSpinner()) return;
    const std::string text = CloudText::write();
    // The number goes up before the body is built, so with 4 stored the request carries 5. A
    // failed upload does not take it back, and the next attempt carries 6.
    setUploadCode(getUploadCode() + 1);
    Log::info("------GameData::setAllUserData :  code={}, alldata={}", getUploadCode(), text);
    post("setalldata",
         JsonWriter().addText("uid", getUserId()).addText("alldata", text).addNumber("code", getUploadCode()).finish(),
         Http::replyTo(this, &GameData::onHttpRequestCompletedSetAllData));
}

void GameData::onHttpRequestCompletedSetAllData(const HttpResponse& response) {
    remove_progress_touch_dialog();
    showTongBuResult(readReply("onHttpRequestCompletedSetAllData", response)["result"].asInt() == kResultDone);
}

void GameData::deletaAllDataToFaceBook() {
    if (!raiseSpinner()) return;
    SSJSONObject body;
    body.setString("uid", getUserId());
    requestData2("deletedata", body, Http::replyTo(this, &GameData::onHttpRequestCompleted));
}

// For a body that is already a JSON object; it goes the same way as the others, with the same
// reply limit.
void GameData::requestData2(const std::string& name, const SSJSONObject& body, Http::Handler onReply) {
    post(name, body.toJson(), std::move(onReply));
}

void GameData::onHttpRequestCompleted(const HttpResponse& response) {
    const Json::Value result = readReply("onHttpRequestCompleted", response)["result"];
    // Such an answer tells neither success nor failure; the spinner's time-out ends the wait.
    if (response.succeeded && !result.isInt()) return;

    // The id is dropped only once the server has confirmed with 1. After a failure it is still
    // there, so the deletion can be asked for again. It is cleared before showTongBuResult() posts
    // its notice, so that listeners meet the changed account.
    const bool isDeleted = result.asInt() == kResultDone;
    if (isDeleted) {
        setUserId("");
        setUseUser(false);
    }
    showTongBuResult(isDeleted);
    remove_progress_touch_dialog();
}

// Ends like a successful request, so the login notice goes out after the new progress is in place.
void GameData::setAllDate(const std::string& text) {
    CloudText::apply(text);
    showTongBuResult(true);
}

// Tip and notice go together: without a running scene, or with a text dialog already open, neither
// is given.
void GameData::showTongBuResult(bool success) {
    if (!runningScene() || findInScene(nodeName::kTextDialog)) return;
    showTip(runningScene(), success ? "sync_success" : "sync_failed", kTipZOrder);
    if (success) postNotification(notice::kFacebookLogin);
}
