/*
 * Runs a recipe through the kind it names and records what the painter asks for on the way. `make`
 * either hands over to a kind that writes its own files, or paints, finishes and writes one
 * picture. A painter may call back into `picture`, which goes through the same lookup and painting
 * for another output. Kinds enter a shared table from their constructors; nothing locks that
 * table, so it must be complete before jobs run in parallel.
 */
#include "tools/art/core/Job.h"

#include "tools/art/core/Strings.h"
#include "tools/art/core/Workshop.h"
#include "tools/art/image/Filters.h"

#include <fmt/format.h>

namespace sortie::art {
namespace {

/// Deeper than this, pictures are made from each other in a circle.
constexpr int deepestNesting = 8;

std::map<std::string, const Kind*, std::less<>>& allKinds() {
    // Created on first use, so constants in other files can register in whatever order those files
    // are initialised.
    static std::map<std::string, const Kind*, std::less<>> kinds;
    return kinds;
}

std::string folderOf(const std::source_location& where) {
    // For "tools/art/planes/Jet.cpp" this gives "planes".
    return std::filesystem::path(where.file_name()).parent_path().filename().string();
}

// The order of the steps shows in the result. Grey comes before tint, which it would otherwise
// wash out; the halo follows the colour steps and so keeps its own colour; opacity comes last and
// fades the halo as well.
Image finish(Image image, const Recipe& recipe) {
    if (recipe.has("flip")) {
        image = flipped(image, recipe.text("flip") == "y");
    }
    if (recipe.has("turn")) {
        image = rotated(image, recipe.number("turn"));
    }
    if (recipe.flag("grey")) {
        desaturate(image);
    }
    if (recipe.has("tint")) {
        multiply(image, recipe.color("tint"));
    }
    if (recipe.has("bright")) {
        const float factor = recipe.number("bright");
        multiply(image, {factor, factor, factor, 1});
    }
    if (recipe.has("halo")) {
        // The last argument follows the shorter side: a picture of 96 by 200 gives 3.2.
        addGlow(image, recipe.color("halo"), static_cast<float>(std::min(image.width(), image.height())) / 30);
    }
    if (recipe.has("opacity")) {
        multiply(image, {1, 1, 1, recipe.number("opacity")});
    }
    recipe.has("sheet"); // Read by the sheet's own recipe, so not a misspelling.
    return image;
}

} // namespace

Kind::Kind(std::string name, PaintPicture painter, std::source_location where)
    : paintPicture(painter), folder(folderOf(where)) {
    // The table keeps this address, so a kind must live as long as lookups happen. A second kind
    // of the same name replaces the first.
    allKinds()[std::move(name)] = this;
}

Kind::Kind(std::string name, WriteFiles writer, std::source_location where)
    : writeFiles(writer), folder(folderOf(where)) {
    allKinds()[std::move(name)] = this;
}

const Kind* Kind::find(std::string_view name) {
    const auto found = allKinds().find(name);
    return found == allKinds().end() ? nullptr : found->second;
}

std::string Job::read(const std::string& path) {
    // Noted before the lookup, so that a missing file is on record too.
    _inputs.insert(Workshop::fileInput(path));
    if (auto bytes = loadFile(_workshop.sourceFolder() / path)) {
        return std::move(*bytes);
    }
    throw SourceError(fmt::format("there is no file art/{}", path));
}

bool Job::exists(const std::string& path) {
    _inputs.insert(Workshop::fileInput(path));
    return std::filesystem::is_regular_file(_workshop.sourceFolder() / path);
}

Recipe Job::recipeOf(const std::string& output) {
    _inputs.insert(Workshop::recipeInput(output));
    if (const Recipe* recipe = _workshop.find(output)) {
        // The caller gets a copy, so the getters it calls leave no marks on the workshop's recipe.
        return *recipe;
    }
    throw SourceError(fmt::format("no line makes '{}'", output));
}

std::vector<std::string> Job::outputsWith(const std::string& key, const std::string& value) {
    _inputs.insert(Workshop::groupInput(key, value));
    return _workshop.outputsWith(key, value);
}

Image Job::picture(const std::string& output) {
    return paint(recipeOf(output));
}

Image Job::paint(const Recipe& recipe) {
    const Kind* kind = Kind::find(recipe.kind);
    if (!kind || !kind->paintPicture) {
        throw SourceError(fmt::format("'{}' is not a picture", recipe.output));
    }
    // Eight pictures may be nested in one another; the ninth throws, which ends a circle before
    // the stack runs out.
    if (++_depth > deepestNesting) {
        throw SourceError(fmt::format("'{}' is made from itself", recipe.output));
    }
    Image image = finish(kind->paintPicture(recipe, *this), recipe);
    --_depth;
    return image;
}

void Job::write(const std::string& path, std::string bytes) {
    _files[path] = std::move(bytes);
}

void Job::writePicture(const std::string& path, const Image& image) {
    write(path, path.ends_with(".jpg") ? image.toJpeg() : image.toPng());
}

void Job::make(const Recipe& recipe) {
    // The pointer is used unchecked, so the kind must exist; `Reader::resolved` lets no other
    // recipe through.
    if (const Kind* kind = Kind::find(recipe.kind); kind->writeFiles) {
        kind->writeFiles(recipe, *this);
        return;
    }
    writePicture(recipe.output, paint(recipe));
    // Has to follow the painting, because parameters are marked as the painter reads them. Kinds
    // that write their own files return above and must make this call themselves to get the check.
    recipe.rejectUnreadParameters();
}

} // namespace sortie::art
