#pragma once
// The favourites store: dish pictures and their thumbnails kept on the
// external storage, under <root>/<album>/fav and <root>/<album>/fav/thumbnail,
// both files of a pair named by the time of saving in milliseconds
// ("1735210000123.png"), PNG without alpha. A result callback is told after
// every successful save. Without a storage root nothing is saved and nothing
// is listed. Main thread only (the saves draw with the engine's renderer).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

class FavoriteManager {
  public:
    using ResultCallBack = std::function<void(bool saved)>;

    /// Made on first use; never freed.
    static FavoriteManager* getInstace();

    /// An empty callable clears the callback.
    void setResultCallBack(ResultCallBack callback) { m_resultCallBack = std::move(callback); }

    /// A thumbnail of the layer framed like a favourites cell ("home/favbg.png"
    /// less a 20-point border): the layer scaled to cover the frame, centred.
    /// Written to the thumbnail folder only; true when written.
    bool saveToFavorite(engine::Node* layer, const std::string& album);
    /// The render texture's picture into the picture folder and a quarter-size
    /// thumbnail (sides truncated) into the thumbnail folder; the callback is
    /// told only when both were written. Leaves the texture's sprite at anchor
    /// (0, 0), position (0, 0).
    void saveToFavorite(engine::RenderTexture* texture, const std::string& album);

    /// Appends the album's thumbnail paths; `first` is not used.
    void obtainFavoritePaths(std::vector<std::string>& first, std::vector<std::string>& thumbnails,
                             const std::string& album);
    /// Appends the full paths of the regular ".png" and ".jpg" files directly
    /// in the folder, in directory order (no links, no folders, no recursion).
    void getFilesPathByDir(const std::string& folder, std::vector<std::string>& out);
    /// Removes one regular file of an album's picture or thumbnail folder
    /// under the storage root; any other path (a folder, a link, "..", a file
    /// elsewhere) is refused with false. A file already gone gives true.
    bool deleteFile(const std::string& path);

    /// Removes what saves cut short (the app killed while writing) left in the
    /// album's picture and thumbnail folders under the storage root: the
    /// temporaries of the store's pictures (files, and links themselves, never
    /// what they point to). Nothing else is touched. Returns how many went; 0
    /// without a root.
    int clearStaleTemporaries(const std::string& root, const std::string& album);
    /// Whether a file name is one the store names its pictures ("<digits>.png").
    static bool isPictureName(const std::string& name);
    /// Whether a file name is one the store writes a picture under before it
    /// takes its final name.
    static bool isTemporaryName(const std::string& name);

    /// "<root>/<album>", "<album folder>/fav", "<picture folder>/thumbnail".
    static std::string albumFolder(const std::string& root, const std::string& album);
    static std::string pictureFolder(const std::string& root, const std::string& album);
    static std::string thumbnailFolder(const std::string& root, const std::string& album);
    /// "<milliseconds>.png".
    static std::string fileNameFor(int64_t milliseconds);
    /// The wall clock in whole milliseconds since 1970.
    static int64_t nowMilliseconds();

    float m_thumbScale = 0.25f;

    static constexpr const char* kPictureFolder = "fav";
    static constexpr const char* kThumbnailFolder = "thumbnail";
    static constexpr const char* kFramePicture = "home/favbg.png";
    static constexpr float kFrameBorder = 20;

  private:
    FavoriteManager() = default;
    /// The storage root, "" (logged) when the platform reports none, and the
    /// album's three folders made.
    static std::string prepareAlbum(const std::string& album);
    void report(bool saved);

    ResultCallBack m_resultCallBack;
};
