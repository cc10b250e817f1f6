#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/specs/curves/CurveType.h"

class Curve;

/// The designed curves that board objects move by.
class CurveDataContainer {
public:
    /// Reads "<resourcePath>.xml" of the shipped content; null when it is missing or damaged.
    static std::shared_ptr<const CurveDataContainer> Load(const std::string& resourcePath);

    /// The first curve of a type, or null.
    std::shared_ptr<const Curve> Find(CurveType type) const;

private:
    struct CurveData {
        CurveType type;
        std::shared_ptr<const Curve> curve;
    };

    std::vector<CurveData> _listCurves;
};
