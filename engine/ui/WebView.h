#pragma once

#include "engine/ui/ScrollView.h"

namespace sortie {

/// Stands in for a browser: fetches a page and shows its text, scrollable.
class WebView : public ScrollView {
public:
    WebView();

    /// Drops a page that is still on its way.
    void load(const std::string& url);
    /// When the page has arrived or failed. A failed page shows its address, so that it can be read elsewhere.
    WebView& onLoaded(std::function<void(bool succeeded)> listener);

    std::string_view kind() const override { return "web-view"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;

private:
    Label& page();

    Owner _request;
    Listener<bool> _onLoaded;
};

} // namespace sortie
