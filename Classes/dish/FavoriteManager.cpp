/*
 * Keeps dish pictures as PNG files in an album's folders and lists, deletes and tidies them. Both
 * saves take the same path: prepareAlbum makes the folders, the clock gives the name, the engine
 * draws into a render texture, and writePicture reads it back and writes the file, after which
 * report tells the callback. Draws are queued, so the renderer is flushed before a texture is
 * read. Deletion trusts no path it is given: it must have the shape the folder helpers build, and
 * real folders on the way.
 */
#include "dish/FavoriteManager.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "dish/FileUtility.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {
/// Writes the texture's picture as PNG without alpha; false when there is
/// nothing to read or the write fails.
bool writePicture(const engine::RenderTexture* texture, const std::string& path) {
    // A null texture counts as a failed save, so callers can pass on a texture that could not be
    // created.
    engine::Image* image = texture ? texture->readImage(true) : nullptr;
    if (!image) return false;
    const bool saved = image->save(path, false);
    // The image read back is owned here and is released whether or not the save worked.
    image->release();
    return saved;
}

// Empty pieces are kept: "a//b" gives "a", "", "b", and a trailing slash gives an empty last
// piece. deleteFile depends on this to refuse such paths.
std::vector<std::string> splitPath(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}
}  // namespace

FavoriteManager* FavoriteManager::getInstace() {
    static FavoriteManager* instance = new FavoriteManager;
    return instance;
}

std::string FavoriteManager::albumFolder(const std::string& root, const std::string& album) {
    return root + "/" + album;
}
std::string FavoriteManager::pictureFolder(const std::string& root, const std::string& album) {
    return albumFolder(root, album) + "/" + kPictureFolder;
}
std::string FavoriteManager::thumbnailFolder(const std::string& root, const std::string& album) {
    return pictureFolder(root, album) + "/" + kThumbnailFolder;
}

std::string FavoriteManager::fileNameFor(int64_t milliseconds) {
    return std::to_string(milliseconds) + ".png";
}

int64_t FavoriteManager::nowMilliseconds() {
    const engine::platform::WallTime now = engine::platform::wallClock();
    // 12 seconds and 345678 microseconds give 12000 + 345 = 12345.
    return now.seconds * 1000 + now.microseconds / 1000;
}

std::string FavoriteManager::prepareAlbum(const std::string& album) {
    const std::string root = FileUtility::getStoragePath();
    // Without a root the album would land at the file system's root.
    if (root.empty()) {
        engine::log("FavoriteManager: no storage root, nothing saved");
        return {};
    }
    // Parents come first, because createDirectory makes one level only.
    FileUtility::createDirectory(albumFolder(root, album));
    FileUtility::createDirectory(pictureFolder(root, album));
    FileUtility::createDirectory(thumbnailFolder(root, album));
    return root;
}

void FavoriteManager::report(bool saved) {
    // Failures are not passed on: the callback hears of successful saves only.
    if (saved && m_resultCallBack) m_resultCallBack(true);
}

void FavoriteManager::saveToFavorite(engine::RenderTexture* texture, const std::string& album) {
    if (!texture) return;
    // Draws still queued for the texture must reach it before its pixels are read.
    engine::Renderer::instance().flush();
    const std::string root = prepareAlbum(album);
    if (root.empty()) return;
    // One reading of the clock, so both files of the pair share the name.
    const std::string name = fileNameFor(nowMilliseconds());
    const bool pictureSaved =
        writePicture(texture, FileUtility::get_file_path(pictureFolder(root, album), name));

    engine::Sprite* sprite = texture->sprite();
    // With the anchor and position at the corner, the scaled sprite fills the thumbnail exactly
    // from its origin.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    const engine::Size size = sprite->getContentSize();
    // The sides are cut to whole pixels: at a scale of 0.25, a width of 602 gives 150.5 and so
    // 150.
    engine::RenderTexture* thumb =
        engine::RenderTexture::create(int(size.width * m_thumbScale), int(size.height * m_thumbScale));
    bool thumbSaved = false;
    if (thumb) {
        sprite->setScale(m_thumbScale);
        thumb->render(sprite);
        // The sprite belongs to the caller's texture, so its scale goes back to 1 once the
        // thumbnail is drawn.
        sprite->setScale(1);
        engine::Renderer::instance().flush();
        thumbSaved = writePicture(thumb, FileUtility::get_file_path(thumbnailFolder(root, album), name));
    }
    report(pictureSaved && thumbSaved);
}

bool FavoriteManager::saveToFavorite(engine::Node* layer, const std::string& album) {
    if (!layer) return false;
    const std::string root = prepareAlbum(album);
    if (root.empty()) return false;
    const std::string path =
        FileUtility::get_file_path(thumbnailFolder(root, album), fileNameFor(nowMilliseconds()));

    // The frame picture only gives the size; it is not drawn.
    engine::Sprite* frame = engine::Sprite::create(kFramePicture);
    if (!frame) return false;
    const engine::Size f = frame->getContentSize();
    const engine::Size v = engine::Director::instance().getVisibleSize();
    // The larger ratio makes the layer cover the frame. For a frame of 320 by 240 and a view of
    // 960 by 640 the ratios are 0.333 and 0.375; at 0.375 the layer is 360 by 240, and the extra
    // width falls outside.
    const float scale = std::max(f.width / v.width, f.height / v.height);

    layer->setScale(scale);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setIgnoreAnchorPointForPosition(false);
    // The texture is smaller than the frame by the border on each side, so the centre shifts by
    // one border: in a 320 by 240 frame it is (140, 100), the middle of a 280 by 200 texture.
    layer->setPosition(f.width * 0.5f - kFrameBorder, f.height * 0.5f - kFrameBorder);
    engine::RenderTexture* texture = engine::RenderTexture::create(
        int(f.width - 2 * kFrameBorder), int(f.height - 2 * kFrameBorder), engine::PixelFormat::RGBA8888,
        engine::RenderTexture::DepthStencil::D24S8);
    if (texture) {
        texture->render(layer);
        engine::Renderer::instance().flush();
    }
    // Runs even when no texture could be made. The layer gets these fixed values, not the ones it
    // came with, so callers should pass a layer that normally stands at the origin at scale 1.
    layer->setScale(1);
    layer->setPosition(0, 0);
    layer->setAnchorPoint({0, 0});

    const bool saved = writePicture(texture, path);
    report(saved);
    return saved;
}

void FavoriteManager::obtainFavoritePaths(std::vector<std::string>&, std::vector<std::string>& thumbnails,
                                          const std::string& album) {
    const std::string root = FileUtility::getStoragePath();
    if (root.empty()) return;
    getFilesPathByDir(thumbnailFolder(root, album), thumbnails);
}

bool FavoriteManager::isPictureName(const std::string& name) {
    // fileNameFor's names: milliseconds, then ".png".
    static const std::string suffix = ".png";
    // The length test demands at least one character before the suffix, so ".png" alone fails;
    // "12.png" passes and "12a.png" does not.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return std::all_of(name.begin(), name.end() - long(suffix.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool FavoriteManager::isTemporaryName(const std::string& name) {
    // An empty answer from temporaryTarget fails the length test in isPictureName.
    return isPictureName(engine::FileUtils::temporaryTarget(name));
}

int FavoriteManager::clearStaleTemporaries(const std::string& root, const std::string& album) {
    // is_dir looks only at the last piece of a path, so the album folder is tested by itself; a
    // link in its place ends the clean-up.
    if (root.empty() || !FileUtility::is_dir(albumFolder(root, album))) return 0;
    int removed = 0;
    for (const std::string& folder : {pictureFolder(root, album), thumbnailFolder(root, album)}) {
        if (FileUtility::is_dir(folder))
            removed += engine::FileUtils::getInstance().removeStaleTemporaries(folder, isPictureName);
    }
    return removed;
}

void FavoriteManager::getFilesPathByDir(const std::string& folder, std::vector<std::string>& out) {
    // An album that has never been saved to has no folder yet; that is an empty list, not an
    // error.
    if (!FileUtility::is_dir(folder)) return;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        engine::log("invalid path");
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string child = FileUtility::get_file_path(folder, name);
        // The length test protects the substr below, whose start would wrap round on a shorter
        // path.
        if (FileUtility::is_dir(child) || !FileUtility::is_file(child) || child.size() < 4) continue;
        const std::string ext = child.substr(child.size() - 4);
        // The comparison is case-sensitive: "1.PNG" is not listed.
        if (ext == ".png" || ext == ".jpg") out.push_back(child);
    }
    ::closedir(dir);
}

bool FavoriteManager::deleteFile(const std::string& path) {
    const std::string root = FileUtility::getStoragePath();
    // The slash is part of the comparison, so with the root "/data/a" a path under "/data/ab" does
    // not match.
    if (root.empty() || path.compare(0, root.size() + 1, root + "/") != 0) return false;
    // album/fav/name or album/fav/thumbnail/name, every piece a plain name.
    const std::vector<std::string> parts = splitPath(path.substr(root.size() + 1));
    // The folder "album/fav/thumbnail" itself also has three pieces and passes as a picture here;
    // the tests at the end refuse it, since it exists but is no regular file.
    const bool picture = parts.size() == 3 && parts[1] == kPictureFolder;
    const bool thumbnail = parts.size() == 4 && parts[1] == kPictureFolder && parts[2] == kThumbnailFolder;
    if (!picture && !thumbnail) return false;
    for (const std::string& part : parts) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    // Folders on the way must be real folders, not links to elsewhere.
    if (!FileUtility::is_dir(FileUtility::getFileDirectory(path)) ||
        !FileUtility::is_dir(albumFolder(root, parts[0])) ||
        !FileUtility::is_dir(pictureFolder(root, parts[0])))
        return false;
    // For a regular file removeDir unlinks just that file.
    if (FileUtility::is_file(path)) return FileUtility::removeDir(path);
    // Already gone: nothing to do. Anything else there (a folder, a link) stays.
    struct stat st;
    return ::lstat(path.c_str(), &st) != 0;
}
