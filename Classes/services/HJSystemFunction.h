#pragma once
// A device-services facade over the second system-function bridge
// (SystemFunctionManager). The game uses QLMInternalLibManager instead and
// never makes one; it is kept for code that talks to that bridge.

#include <functional>
#include <string>

namespace engine {
class Image;
}

/// How the promotional pop-up would be shown; the bridge has one way only, so it is not used.
enum PromoflashMode { kPromoflashAlways = 0 };

class HJSystemFunction {
  public:
    using SaveCallback = std::function<void(bool saved)>;

    virtual ~HJSystemFunction() = default;

    virtual void sendEmail(const char* subject, const char* body);
    virtual void popAlertDialog(const char* message);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    /// Writes the image as JPEG "<milliseconds since the epoch>.jpg" into the album folder
    /// under the storage root and calls the callback (when set) with the result.
    virtual void saveToAlbum(engine::Image* image, SaveCallback callback, std::string album);
    virtual void showMoreGame();
    /// Does nothing: this bridge has no privacy page.
    virtual void showPrivacy();
    virtual void showPromoflash(PromoflashMode mode);
    virtual void endSession();
    virtual void makeToast(const char* message);
    virtual void refreshDCIM(const char* path);
    virtual void rating();
    virtual void go2MarketDetail(const char* packageName);
    virtual void contactUs();
    virtual void sendEmailAndAssetPic(const char* subject, const char* body, const char* asset);
    virtual void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    virtual float densityScale();
    virtual void rateUs();

    std::string getSDCardPath();

    /// saveToAlbum's work under a given storage root; the path written, "" when nothing was.
    /// An empty or relative root is refused, and a name already taken gets "-1", "-2"...
    static std::string saveImageToFolder(engine::Image* image, const SaveCallback& callback,
                                         const std::string& root, const std::string& album);
};
