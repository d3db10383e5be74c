#pragma once

#include "app/controller/EquipController.h"

/// The wording of a piece's levels and attributes, which its info screen and its growth panels share. Texts are markup.
namespace sortie::EquipInfo {

using EquipController::AttrTable;

/// One attribute of a piece.
struct AttrLine {
    Int type = 0; ///< A `PLANE_ATTR`.
    bool isPercent = false;
    std::string name, attr;

    /// The same attribute's figure in another table: "120" or "1.5％".
    std::string textIn(const AttrTable& table) const;
};

/// Flat amounts first and shares after them, each in the usual order of attributes.
std::vector<AttrLine> getCurAttrDesTbl(const AttrTable& table);
/// Appends to each line what counts of it on the plane.
void addVirAttrDes(std::vector<AttrLine>& lines, const AttrTable& effective);
/// The two lines that a screen has room for.
std::vector<AttrLine> getAttrDesList(std::vector<AttrLine> lines);

/// A figure that the plane's level caps, in red brackets.
std::string getVirtualAttrDes(const std::string& text);
/// "+2" in the colour of the grade.
std::string getEquipmentTransLvDes(Int realTransLv, Int grade);

/// How far a piece has grown in one way. Where its plane lets less count, that follows each figure in brackets.
struct Growth {
    std::string level;
    std::vector<AttrLine> lines;
};
Growth describeStrength(const Equipment& piece);
Growth describeReform(const Equipment& piece);

} // namespace sortie::EquipInfo
