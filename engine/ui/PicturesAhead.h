#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace sortie {

class Texture;

/// The pictures of a screen that is about to open, decoding on other threads while the player is still on the screen
/// before it, and held until this is cleared or goes: the new screen's first frame then finds them ready instead of
/// waiting for them. A picture that would take the pixels held past a budget is left for the screen to read itself.
class PicturesAhead {
public:
    /// About as much as the picture cache keeps of what nothing shows: four or five pages' large pictures.
    static constexpr std::size_t defaultBudget = std::size_t{16} << 20;

    explicit PicturesAhead(std::size_t budgetBytes = defaultBudget) : _budget(budgetBytes) {}

    /// Every picture that the elements of a layout name, with its includes and styles.
    void addLayout(std::string_view layout);
    /// A picture file, or a frame of a sprite sheet already read, by the name that a widget would show.
    void addPicture(std::string_view name);
    /// The picture that a sprite sheet's frames lie on.
    void addSheet(std::string_view path);
    void clear();

    /// The pixels held, four bytes each.
    std::size_t bytes() const { return _bytes; }

private:
    void hold(std::shared_ptr<Texture> texture);

    std::size_t _budget, _bytes = 0;
    std::vector<std::shared_ptr<Texture>> _held;
};

} // namespace sortie
