/*
 * Turns a stack of layers into one SVG document by expanding templates recursively. A layer's
 * common arguments are resolved against its parent's size, its other arguments fill a fresh scope,
 * and the template's children are then walked: let, for and draw are carried out, and other
 * elements are copied with their expressions replaced. The output grows in drawing order in a
 * single string. Gradients and filters gather in definitions shared by all scopes and are written
 * in front once the layers are done.
 */
#include "art/Kit.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <tinyxml2.h>

namespace bake {
namespace {

using tinyxml2::XMLElement;

constexpr int kMaxDepth = 24;
constexpr double kMaxRepeats = 10000;

// What every template accepts. Effects are listed from the outermost to the innermost.
const std::set<std::string> kPlacement = {"x", "y", "w", "h", "size", "pad", "rotate", "flip", "opacity", "glowColor"};
const std::vector<std::string> kEffects = {"blur", "saturate", "shadow", "glow", "tint"};
const std::set<std::string_view> kColorAttributes = {"fill", "stroke", "stop-color", "flood-color"};

struct Size {
    double width;
    double height;
};

bool isCommon(const std::string& key) {
    return kPlacement.contains(key) || std::ranges::count(kEffects, key) > 0;
}

/// The common arguments of one layer.
struct Placement {
    const Variables& arguments;
    Size parent;
    // Numbers are read in the caller's scope, so a bad one is reported where the template is used,
    // not where it is defined.
    Scope& caller;

    std::string text(const std::string& key) const { return arguments.contains(key) ? arguments.at(key) : ""; }

    /// A number, or a percentage of `whole`.
    double length(const std::string& key, double whole, double fallback) const {
        // With a `whole` of 200, "50%" is 100. Rotation passes 360, so "25%" is a quarter turn.
        const std::string value = text(key);
        if (value.ends_with('%')) {
            return caller.number(value.substr(0, value.size() - 1)) * whole / 100;
        }
        return value.empty() ? fallback : caller.number(value);
    }

    // "w" and "h" win over "size", which wins over the parent's own size. In a 400x200 parent,
    // size="50%" and pad="10%" refer to the shorter side: 100, less 20 at either edge, leaves
    // 60x60.
    Size box() const {
        const double side = std::min(parent.width, parent.height);
        const double padding = 2 * length("pad", side, 0);
        return {length("w", parent.width, length("size", side, parent.width)) - padding,
                length("h", parent.height, length("size", side, parent.height)) - padding};
    }

    std::string transform(Size view) const {
        // The smaller ratio keeps the proportions: a 100x50 view in a 60x60 box is scaled by 0.6,
        // not 1.2.
        const double scale = std::min(box().width / view.width, box().height / view.height);
        // SVG applies these from right to left: the view is centred on the origin, scaled and
        // mirrored, rotated, then moved. So x and y give the centre, by default the parent's.
        return fmt::format("translate({:.2f} {:.2f}) rotate({}) scale({:.4f} {:.4f}) translate({:.2f} {:.2f})",
                           length("x", parent.width, parent.width / 2), length("y", parent.height, parent.height / 2),
                           length("rotate", 360, 0), text("flip") == "x" ? -scale : scale,
                           text("flip") == "y" ? -scale : scale, -view.width / 2, -view.height / 2);
    }
};

class Expander {
public:
    explicit Expander(const Kit& kit) : mKit(kit) {}

    const std::string& svg() const { return mSvg; }

    void draw(const Layer& layer, Size parent, Scope& caller) {
        const Kit::Template& source = mKit.find(layer.name, caller.where);
        const Placement placement{layer.arguments, parent, caller};
        // A box used up by its padding draws nothing. Leaving before the depth is counted keeps
        // that count balanced.
        if (placement.box().width <= 0 || placement.box().height <= 0) {
            return;
        }
        // Counting the depth also catches loops that run through several templates. An honest
        // chain of more than 24 fails in the same way.
        if (++mDepth > kMaxDepth) {
            throw Error(caller.where, fmt::format("template '{}' draws itself", layer.name));
        }
        // The template does not see its caller's variables, and its random state begins at 0, so a
        // repeated use draws the same numbers unless a seed differs.
        Scope scope{caller.palette, caller.definitions, source.where};
        // Without a "view" the box itself is the view, which makes the scale 1.
        const Size view = viewOf(*source.element, placement.box(), scope);
        // Set before the parameters, so that their defaults can use them. The counter never goes
        // back, so "id" differs between uses and can prefix ids inside the template.
        scope.variables = {
            {"w", formatNumber(view.width)}, {"h", formatNumber(view.height)}, {"id", fmt::format("use{}_", ++mUses)}};
        bindParameters(*source.element, layer, caller.where, scope);

        const int groups = openGroups(placement, view);
        expandChildren(*source.element, scope);
        for (int group = 0; group < groups; ++group) {
            mSvg += "</g>";
        }
        --mDepth;
    }

private:
    static Size viewOf(const XMLElement& element, Size box, const Scope& scope) {
        if (!element.Attribute("view")) {
            return box;
        }
        const std::vector<std::string> sides = split(element.Attribute("view"), ' ');
        if (sides.size() != 2) {
            throw Error(scope.where, "expected view=\"WIDTH HEIGHT\"");
        }
        return {scope.number(sides[0]), scope.number(sides[1])};
    }

    static void bindParameters(const XMLElement& element, const Layer& layer, const Location& call, Scope& scope) {
        std::string names;
        // Attributes are bound in their written order, so a default can build on an earlier
        // parameter: with r="10" d="{r * 2}", a layer that gives r=6 gets 12 for d.
        for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            const std::string key = attribute->Name();
            if (isCommon(key)) {
                throw Error(scope.where, fmt::format("every template has '{}' already; use another name", key));
            }
            if (key != "id" && key != "view") {
                const auto given = layer.arguments.find(key);
                // A given value is taken as it stands; only a default is interpolated.
                scope.variables[key] =
                    given != layer.arguments.end() ? given->second : interpolate(attribute->Value(), scope);
                names += " " + key;
            }
        }
        // An argument that the template does not declare is an error at the calling line, so a
        // misspelt name does not go unnoticed.
        for (const auto& [key, value] : layer.arguments) {
            if (!isCommon(key) && !element.Attribute(key.c_str())) {
                throw Error(call, fmt::format("'{}' has no parameter '{}' (it has:{})", layer.name, key, names));
            }
        }
        if (scope.variables.contains("seed")) {
            // The seed takes effect after the defaults are worked out, so random numbers in those
            // do not depend on it. The signed step allows negative seeds, as converting a negative
            // double to an unsigned type is undefined.
            scope.randomState = static_cast<int64_t>(scope.number(scope.variables["seed"]));
        }
    }

    int openGroups(const Placement& placement, Size view) {
        // Opacity and transform make two groups in any case. The count tells `draw` how many to
        // close.
        int groups = 2;
        mSvg += fmt::format(R"(<g opacity="{}">)", placement.length("opacity", 1, 1));
        // The innermost filter acts first, so a glow is made from the tinted drawing, and a blur
        // softens the result of the others.
        for (const std::string& effect : kEffects) {
            const std::string amount = placement.text(effect);
            // A saturation of 0 means grey and has to be applied, whereas 0 switches the other
            // effects off.
            if (effect == "saturate" ? !amount.empty() : isTrue(amount)) {
                const std::string url = callFunction(effect, {amount, placement.text("glowColor")}, placement.caller);
                mSvg += fmt::format(R"(<g filter="{}">)", url);
                ++groups;
            }
        }
        // The transform lies inside the filters, so effects are measured in the parent's units and
        // a shadow still falls down when the template is rotated or flipped.
        mSvg += fmt::format(R"(<g transform="{}">)", placement.transform(view));
        return groups;
    }

    void expandChildren(const XMLElement& parent, Scope& scope) {
        for (auto* node = parent.FirstChild(); node; node = node->NextSibling()) {
            if (node->ToElement()) {
                expand(*node->ToElement(), scope);
            } else if (node->ToText()) {
                // The parser has decoded entities such as &lt; so the text must be escaped again,
                // after interpolation, to cover inserted values too. Comments are neither element
                // nor text and are dropped.
                mSvg += escapeXml(interpolate(node->Value(), scope));
            }
        }
    }

    void expand(const XMLElement& element, Scope& scope) {
        // Moves the place along with the walk, so that errors name the line of this element.
        scope.where.line = element.GetLineNum();
        // The condition is a bare expression without braces and works on any element, including
        // let, for and draw.
        if (element.Attribute("if") && !isTrue(evaluate(element.Attribute("if"), scope))) {
            return;
        }
        const std::string_view name = element.Name();
        if (name == "let") {
            // Variables belong to the whole template use: they remain set after the enclosing
            // element ends. An attribute can use those before it, as each is interpolated just
            // before it is stored.
            forAttributes(element, scope, [&](const char* key, std::string value) { scope.variables[key] = value; });
        } else if (name == "for") {
            repeat(element, scope);
        } else if (name == "draw") {
            drawNested(element, scope);
        } else {
            copy(element, scope);
        }
    }

    template <typename Visitor>
    static void forAttributes(const XMLElement& element, Scope& scope, Visitor visit) {
        for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            if (std::string_view(attribute->Name()) != "if") {
                visit(attribute->Name(), interpolate(attribute->Value(), scope));
            }
        }
    }

    /// <for i="5"> counts i from 0 to 4.
    void repeat(const XMLElement& element, Scope& scope) {
        // Several counters on one element run one after the other, not nested.
        forAttributes(element, scope, [&](const char* key, const std::string& value) {
            const double count = std::min(scope.number(value), kMaxRepeats);
            // A count of 2.5 gives three rounds, and zero or less gives none. The variable is set
            // anew each round, so changing it inside does not affect the count, and it keeps its
            // last value afterwards.
            for (int index = 0; index < count; ++index) {
                scope.variables[key] = std::to_string(index);
                expandChildren(element, scope);
            }
        });
    }

    void drawNested(const XMLElement& element, Scope& scope) {
        Layer layer;
        forAttributes(element, scope, [&](const std::string& key, std::string value) {
            (key == "template" ? layer.name : layer.arguments[key]) = std::move(value);
        });
        // The parent's size is read from the variables, so a let that changes "w" or "h" also
        // changes what percentages in nested layers refer to.
        draw(layer, {scope.number(scope.variables["w"]), scope.number(scope.variables["h"])}, scope);
    }

    void copy(const XMLElement& element, Scope& scope) {
        mSvg += fmt::format("<{}", element.Name());
        forAttributes(element, scope, [&](std::string_view key, std::string value) {
            // Palette names mean nothing to an SVG reader, so they are replaced by actual colours.
            // "none" and references to gradients pass through unchanged.
            if (kColorAttributes.contains(key) && value != "none" && !value.starts_with("url(")) {
                value = scope.color(value).text();
            }
            mSvg += fmt::format(" {}=\"{}\"", key, escapeXml(value));
        });
        mSvg += '>';
        expandChildren(element, scope);
        mSvg += fmt::format("</{}>", element.Name());
    }

    const Kit& mKit;
    std::string mSvg;
    int mDepth = 0;
    int mUses = 0;
};

}  // namespace

Drawing Kit::draw(int width, int height, const std::vector<Layer>& layers, const Location& where) const {
    Definitions definitions;
    Scope scope{mPalette, definitions, where};
    // One expander serves all layers, which keeps the "id" prefixes distinct across the whole
    // picture.
    Expander expander(*this);
    try {
        for (const Layer& layer : layers) {
            expander.draw(layer, {static_cast<double>(width), static_cast<double>(height)}, scope);
        }
    } catch (const Error& error) {
        // A fault that shows inside a template usually comes from the line that uses it.
        const std::string_view message = error.what();
        // An error that already starts with this place is passed on unchanged, so the place is not
        // named twice.
        throw message.starts_with(where.text() + ":") ? error : Error(where, fmt::format("in {}", message));
    }
    constexpr const char* kDefaults =
        R"(font-family="Quicksand" font-weight="bold" stroke-linecap="round" stroke-linejoin="round")";
    return {width, height,
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}><defs>{}</defs>{}</svg>)",
                        width, height, kDefaults, definitions.svg(), expander.svg()),
            where};
}

}  // namespace bake
