/*
 * Fetches a page and shows its text in one wrapping label inside a scroll view. Loading empties
 * the label and sends a request; the answer fills the label, scrolls to the start and then tells
 * the listener.
 */
#include "engine/ui/WebView.h"

#include "engine/core/Utf8.h"
#include "engine/io/Net.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageText.h"

namespace sortie {

namespace {

constexpr float pageMargin = 16;
constexpr std::size_t longestPage = 100'000;

} // namespace

WebView::WebView() {
    content().setArrangement({.flow = Flow::Column, .padding = {pageMargin, pageMargin, pageMargin, pageMargin}});
    auto& label = add<Label>();
    label.setName("page");
    label.setFormat({.wraps = true});
    label.setPlacement({.size = {Length::fill(), Length()}});
}

Owned<Node> WebView::cloneSelf() const {
    return Owned<Node>(new WebView(*this));
}

// Looked up by name instead of kept as a pointer, so that a clone finds its own label.
Label& WebView::page() {
    return label("page");
}

void WebView::configure(const LayoutElement& element) {
    ScrollView::configure(element);
    TextFormat format = page().format();
    format.read(element);
    page().setFormat(format);
    if (element.has("url")) load(element.string("url"));
}

void WebView::load(const std::string& url) {
    // Must come before the new request: it cuts off the earlier one, whose late answer would
    // otherwise overwrite the new page.
    _request.renewLife();
    page().setText("");
    Net::send({.url = url, .acceptEncoding = "gzip"}, _request, [this, url](const HttpResponse& response) {
        if (removed()) return;
        page().setText(response.ok() ? Utf8::prefix(pageText(response.body), longestPage) : std::string_view(url));
        scrollToStart();
        _onLoaded(response.ok());
    });
}

WebView& WebView::onLoaded(std::function<void(bool)> listener) {
    _onLoaded.set(std::move(listener));
    return *this;
}

} // namespace sortie
