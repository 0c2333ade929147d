#include "plot/surface.h"

namespace kurvix {

std::string_view colorName(Color color)
{
    switch (color) {
    case Color::Red:
        return "red";
    case Color::Yellow:
        return "yellow";
    case Color::Navy:
        return "navy";
    case Color::BtnFace:
        return "btnface";
    }
    return "btnface";
}

}  // namespace kurvix
