#pragma once

#include "tools/art/core/Recipe.h"
#include "tools/art/image/Image.h"

#include <source_location>

namespace sortie::art {

class Workshop;

/// The making of one recipe. A painter reaches its inputs only through the job, which is how the build learns what an
/// output depends on. Jobs run in parallel, so a painter keeps no state between calls.
class Job {
public:
    explicit Job(const Workshop& workshop) : _workshop(workshop) {}

    /// A file under `art/`.
    std::string read(const std::string& path);
    bool exists(const std::string& path);
    /// The recipe of another output.
    Recipe recipeOf(const std::string& output);
    /// The outputs of all recipes that have this parameter value, sorted.
    std::vector<std::string> outputsWith(const std::string& key, const std::string& value);
    /// Paints the picture of another output.
    Image picture(const std::string& output);
    /// Paints a recipe of any picture kind, with the finishing parameters that all of them take.
    Image paint(const Recipe& recipe);

    /// Adds a file to what the job produces. The path is a resource path.
    void write(const std::string& path, std::string bytes);
    /// Writes a JPEG when the path ends in ".jpg", else a PNG.
    void writePicture(const std::string& path, const Image& image);

    /// Runs the recipe's kind; the results are then in `files()`.
    void make(const Recipe& recipe);
    const std::map<std::string, std::string>& files() const { return _files; }
    /// What was asked for, in the form that `Workshop::stateOf` takes.
    const std::set<std::string>& inputs() const { return _inputs; }

private:
    const Workshop& _workshop;
    std::set<std::string> _inputs;
    std::map<std::string, std::string> _files;
    int _depth = 0;
};

/// A way to make outputs, named in the second word of a source line. Define one as a constant in any file of the tool:
///
///     const Kind aircraft{"aircraft", makeAircraft};
///
/// Its outputs are remade when a source file in its own folder, in `core/` or in `image/` changes.
struct Kind {
    using PaintPicture = Image (*)(const Recipe&, Job&);
    using WriteFiles = void (*)(const Recipe&, Job&);

    /// A kind that returns one picture, which the build finishes and writes, and which other recipes can use.
    Kind(std::string name, PaintPicture painter, std::source_location where = std::source_location::current());
    /// A kind that writes its own files, any number of them.
    Kind(std::string name, WriteFiles writer, std::source_location where = std::source_location::current());

    static const Kind* find(std::string_view name);

    PaintPicture paintPicture = nullptr;
    WriteFiles writeFiles = nullptr;
    std::string folder; ///< The tool's sub-folder that holds its code.
};

} // namespace sortie::art
