// A desktop has no share sheet, so a share button only says so.
#include "app/StringTable.h"
#include "java/JavaPart.h"
#include "java/JavaVm.h"
#include "java/Toast.h"
#include "myad/JavaClasses.h"

namespace {

// The parameters are unused, but they set the signature under which the method is found, so each
// entry must list as many texts as the game passes.
template <class... Parameters>
void refuseShare(Parameters...) {
    showToast(getLocalString("desktop_no_sharing"));
}

}  // namespace

void JavaPart::defineSharing() {
    using std::string;
    // Here alert shows the caller's own text as a toast, while both feedback methods take no
    // arguments and do nothing.
    JavaVm::get()
        .define(JavaClass::kShare)
        .constant("getNetType", true)
        .constant("getSharePlatform", 0)
        .method("facebookShare", refuseShare<string, string, string, string>)
        .method("twitterShare", refuseShare<string, string, string>)
        .method("systemShare", refuseShare<string, string, string>)
        .method("inviteFriend", refuseShare<string, string>)
        .method("alert", showToast)
        .ignore("feedback")
        .ignore("feedbackForSong");
    JavaVm::get().define(JavaClass::kLogin).ignore("facebookLogin");
}
