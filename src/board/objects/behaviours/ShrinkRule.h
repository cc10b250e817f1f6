#pragma once

class CampObjectBase;

/// A generator, source or spawner looks smaller as its stock runs low, and never grows back while it lives.
namespace ShrinkRule {

/// `ratio` is the share of the stock that is left.
void Apply(CampObjectBase& host, float ratio);

}  // namespace ShrinkRule
