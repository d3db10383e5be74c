#include "minimal/HotUpdate.h"

#include "app/sdk/DeviceProp.h"
#include "app/sdk/HostBridge.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"
#include "minimal/GameVersion.h"
#include "minimal/Network.h"
#include "minimal/ResManager.h"
#include "minimal/libs/PromptBox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace sortie::HotUpdate {
namespace {

constexpr double pollSeconds = 0.02;
constexpr double smallestFraction = 0.0001;
constexpr int layerTag = 99999;

enum class Bar { download, unpack };

/// The update screen and the pass that it shows. It ends with its scene.
class Updater final : public Node {
public:
    Updater(Source source, std::function<void(Outcome)> completion)
        : _source(std::move(source)), _completion(std::move(completion)) {
        after(0, [this] { fnCheckVersion(); });
        every(pollSeconds, [this] { poll(); });
    }

private:
    // The work ends with the screen, as it does when the app is stopped.
    void exited() override { _manager.stop(); }

    void fnCheckVersion() {
        _pass = {};
        fnShowBg();
        Network::sendRequest({.url = _source.checkUrl + Store::getText(g_KEY_SCRIPT_VERSION),
                              .force = true,
                              .text = Lang::CHECKING.text(),
                              .callback = [self = Handle(this)](int status, const std::string& body) {
                                  if (self) self->readCheckReply(status, body);
                              }});
    }

    void fnShowBg() {
        if (_screen) _screen->removeFromParent();
        _screen = stage().scene().addChild(Layout::load("minimal/hot_update"));
        _screen->setTag(layerTag);
        if (Files::exists(_source.backgroundPath))
            _screen->image("img_background").setPicture(_source.backgroundPath);
        else
            Log::info("Hotfix set background pic wrong:{}", _source.backgroundPath);
    }

    void readCheckReply(int status, const std::string& body) {
        _pass.reply = Json::decode(body);
        if (status != 200 || Strings::contains(body, "Error: ") || !_pass.reply.isMap())
            return PromptBox::showNetworkError(Lang::CHECK_ERROR, [this] { fnCheckVersion(); });
        if (_pass.reply["errno"] == 0) return complete(Outcome::nothingApplied);

        for (const Value& version : _pass.reply["versions"]) {
            if (!isInWhiteList(version["whitelist"], _source.deviceId)) break;
            _pass.versions.push_back(version);
        }
        if (_pass.versions.empty()) return complete(Outcome::nothingApplied);
        for (auto version = _pass.versions.rbegin(); version != _pass.versions.rend(); ++version)
            if ((*version)["compel"] == 1) return forceAppUpdate(*version);
        offerVersions();
    }

    void offerVersions() {
        _pass.silent =
            !_retrying && std::ranges::all_of(_pass.versions, [](const Value& v) { return v["silent"] == 1; });
        for (const Value& version : _pass.versions) _pass.totalBytes += version["size"].toDouble();
        if (_pass.silent) {
            Network::displayLoadingUI();
            return fnUpdateRes();
        }
        addPackagesOf(_pass.versions.front());
        const Int remaining = floorToInt(_pass.totalBytes - _manager.getDownloadedNum());
        PromptBox::Options prompt{.text = Lang::fill(Lang::UPDATE_TIP3, megabytes(remaining)),
                                  .buttons = {{Lang::UPDATE, [this] { fnUpdateRes(); }}}};
        if (g_debug_mode) prompt.buttons.push_back({Lang::DROP, [this] { complete(Outcome::nothingApplied); }});
        PromptBox::showPrompt(prompt);
    }

    void addPackagesOf(const Value& version) {
        _manager.cleanupAddedPackages();
        for (const std::string& name : Strings::split(version["files"].toText(), ",")) _manager.addPackage(name);
        _manager.setDeclaredSize(floorToInt(version["size"].toDouble()));
        _manager.setVersion(version["ver"].toText());
    }

    /// Applies the next version, or ends the pass.
    void fnUpdateRes() {
        _screen->widget("pnl_unpack").setVisible(false);
        if (_pass.next == _pass.versions.size()) {
            _screen->widget("pnl_download").setVisible(false);
            Network::stopLoadingUI();
            return complete(Outcome::allApplied);
        }
        _pass.current = _pass.versions[_pass.next++];
        _pass.currentBytes = _pass.current["size"].toDouble();
        addPackagesOf(_pass.current);
        _manager.setPackageUrl(
            redirectedPackageUrl(_source.packageUrl, _pass.reply["server"].text(), _pass.reply["path"].text()));
        fnUpdateConfirm();
    }

    void fnUpdateConfirm() {
        setBar(Bar::download, _pass.doneBytes + _manager.getDownloadedNum(), _pass.totalBytes);
        _manager.update();
    }

    void poll() {
        const ResManager::Message message = _manager.getMsgByScript();
        if (message.isError()) {
            Network::stopLoadingUI();
            const auto retry = [this] {
                _retrying = true;
                fnCheckVersion();
            };
            if (message.kind == ResManager::kMsgErrNoSpace)
                return PromptBox::showPrompt({.text = Lang::fill(Lang::NO_SPACE, megabytesToFree(message.first)),
                                              .buttons = {{Lang::EXIT, host::quit}, {Lang::RETRY, retry}}});
            return PromptBox::showNetworkError(Lang::NET_WARNING, retry);
        }
        fnResLoading(message);
        fnUncompressProgress(message);
    }

    void fnResLoading(const ResManager::Message& message) {
        if (message.kind == ResManager::kMsgDownloadProgress && message.first != message.second)
            setBar(Bar::download, _pass.doneBytes + message.first, _pass.totalBytes);
        if (message.kind != ResManager::kMsgDownloadCompleted) return;
        setBar(Bar::download, _pass.doneBytes + _pass.currentBytes, _pass.totalBytes);
        if (!_pass.appPackagePath.empty()) AndroidBridge::updateVersion(_pass.appPackagePath);
    }

    void fnUncompressProgress(const ResManager::Message& message) {
        if (message.kind == ResManager::kMsgUncompressProgress) setBar(Bar::unpack, message.first, message.second);
        if (message.kind != ResManager::kMsgUncompressCompleted) return;
        setBar(Bar::unpack, 1, 1);
        Store::set(g_KEY_SCRIPT_VERSION, _pass.current["ver"]);
        Store::flush();
        _pass.doneBytes += _pass.currentBytes;
        fnUpdateRes();
    }

    void setBar(Bar bar, double part, double whole) {
        const double fraction = std::clamp(whole > 0 ? part / whole : 0, smallestFraction, 1.0);
        const double percent = std::ceil(fraction * 10000 - 1e-9) / 100;
        Widget& panel = _screen->widget(bar == Bar::download ? "pnl_download" : "pnl_unpack");
        panel.get<ProgressBar>("bar").setPercent(percent);
        panel.label("lbl_progress")
            .setText(
                fmt::format("{}{:.2f}%", (bar == Bar::download ? Lang::DOWNLOAD : Lang::UPDATING).text(), percent));
        panel.setVisible(!_pass.silent);
    }

    void forceAppUpdate(const Value& version) {
        if (DeviceProp::isIOS())
            upgradeIosPublishVersion(version["apkfile"].toText());
        else
            upgradeAndroidPublishVersion(version["apksize"].toDouble(), version["apkfile"].toText());
    }

    static void upgradeIosPublishVersion(const std::string& storeLink) {
        PromptBox::showPrompt({.title = Lang::UPDATE_TITLE,
                               .text = Lang::UPDATE_SHOP_TIP,
                               .buttons = {{Lang::CONFIRM, [storeLink] { IosSdkBridge::turnToAppStore(storeLink); }}}});
    }

    void upgradeAndroidPublishVersion(double size, const std::string& file) {
        const std::string folder = AndroidBridge::getSdcardPath() + "/";
        _manager.cleanupAddedPackages();
        _manager.setPackageUrl(
            fmt::format("http://{}/{}/", _pass.reply["apkServer"].text(), _pass.reply["apkPath"].text()));
        _manager.setStoragePath(folder);
        _manager.addPackage(file);
        _manager.setDeclaredSize(floorToInt(size));
        _pass.appPackagePath = folder + file;
        _pass.totalBytes = _pass.currentBytes = size;

        // Even a package that is all there goes through the manager, which verifies it before it is installed.
        const Int remaining = floorToInt(size - _manager.getDownloadedNum());
        if (remaining <= 0) return fnUpdateConfirm();
        PromptBox::showPrompt({.text = Lang::fill(Lang::UPDATE_TIP, megabytes(remaining)),
                               .buttons = {{Lang::CONFIRM, [this] { fnUpdateConfirm(); }}}});
    }

    void complete(Outcome outcome) {
        if (const auto completion = std::exchange(_completion, {})) completion(outcome);
    }

    /// What one version check has found, and how far applying it has come.
    struct Pass {
        Value reply;
        std::vector<Value> versions;
        std::size_t next = 0;
        Value current;
        double totalBytes = 0;
        double doneBytes = 0;
        double currentBytes = 0;
        bool silent = false;
        std::string appPackagePath; ///< set while an app package is being fetched
    };

    Source _source;
    std::function<void(Outcome)> _completion;
    ResManager _manager;
    Handle<Widget> _screen;
    Pass _pass;
    bool _retrying = false;
};

} // namespace

void start(Source source, std::function<void(Outcome)> completion) {
    stage().scene().add<Updater>(std::move(source), std::move(completion));
}

std::string unpackedFolder() {
    return ResManager::folderInUse();
}

void dropUnpacked() {
    Log::warning("the update cannot be read; the shipped files are used until it has been downloaded again");
    ResManager::dropFolderInUse();
}

bool isInWhiteList(const Value& whitelist, std::string_view deviceId) {
    if (whitelist.isAbsent()) return true;
    return !deviceId.empty() && std::ranges::count(Strings::split(whitelist.toText(), ","), deviceId) > 0;
}

std::string redirectedPackageUrl(const std::string& packageUrl, const std::string& server, const std::string& path) {
    if (!server.empty() && !path.empty()) return fmt::format("http://{}/{}/", server, path);
    constexpr std::size_t hostPiece = 2; // after "http:" and the nothing between the two slashes
    std::vector<std::string> pieces = Strings::split(packageUrl, "/");
    if ((server.empty() && path.empty()) || pieces.size() <= hostPiece) return packageUrl;
    if (pieces.back().empty() && pieces.size() > hostPiece + 1) pieces.pop_back();
    if (!server.empty()) {
        pieces[hostPiece] = server;
    } else {
        pieces.resize(hostPiece + 1);
        pieces.push_back(path);
    }
    return Strings::join(pieces, "/") + "/";
}

std::string megabytes(Int bytes) {
    return Strings::number(static_cast<double>(std::max<Int>(1, floorDiv(bytes, 10000))) / 100);
}

std::string megabytesToFree(Int bytes) {
    return Strings::number(std::max(1.0, std::ceil(static_cast<double>(bytes) / 10000)) / 100);
}

} // namespace sortie::HotUpdate
