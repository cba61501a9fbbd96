#pragma once
// The game's facade for device services of the Java side: the storage root,
// saving a picture to a photo-album folder under it, the more-games page and
// the promotional news pop-up.

#include <ctime>
#include <functional>
#include <string>

namespace engine {
class Image;
}

class QLMInternalLibManager {
  public:
    using SaveCallback = std::function<void(bool saved)>;

    /// Made on the first call, never freed.
    static QLMInternalLibManager* getInstance();
    virtual ~QLMInternalLibManager() = default;

    virtual void popAlertDialog(const char* message);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    /// Writes the image as a JPEG named by the local time ("2024-01-05 13:07:09.jpg", with
    /// "-1", "-2"... when that name is taken) into the album folder under the storage root,
    /// calls the callback (when set) with the result, then announces the file to the gallery.
    /// Without an absolute storage root nothing is written and the callback gets false.
    /// The image stays the caller's.
    virtual void saveToAlbum(engine::Image* image, SaveCallback callback, std::string album);
    virtual void rateUs();
    virtual void sendEmail(const char* subject, const char* body);
    virtual void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    virtual void endSession();
    virtual bool hasRated();

    /// Opens the Java more-games page (animation type 1, no parameters).
    void showMoreGames();
    /// Shows the Java promotional news pop-up.
    void doPromoflash();
    /// The storage root as the Java side reports it; "" when it cannot be had.
    std::string getSDCardPath();
    void refreshDCIM(const std::string& path);
    /// Creates one directory level (mode 0755); true when it exists afterwards.
    bool createDirectory(const char* path);

    /// The album file name for a local time, without a collision suffix.
    static std::string albumFileName(const std::tm& local);
    /// Whether a file name is one saveToAlbum gives a picture ("2024-01-05 13:07:09.jpg",
    /// "2024-01-05 13:07:09-1.jpg").
    static bool isAlbumFileName(const std::string& name);
    /// Removes from the album folder under the storage root what saves cut short (the app
    /// killed while writing) left: the temporaries of its pictures (files, and links
    /// themselves, never what they point to). Returns how many went; 0 without an absolute root.
    static int clearStaleTemporaries(const std::string& root, const std::string& album);
    /// saveToAlbum's work with the storage root given and the gallery told through `announce`.
    static void saveImageToAlbum(engine::Image* image, const SaveCallback& callback, const std::string& root,
                                 const std::string& album,
                                 const std::function<void(const std::string&)>& announce);

  private:
    QLMInternalLibManager() = default;
};
