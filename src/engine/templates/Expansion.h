#pragma once

#include "engine/templates/Blueprint.h"

class Template;
class TemplateLibrary;

/// Resolves a template's parameters, conditions, repeats, slots and inner templates. Throws a `ContentError`.
Blueprint Expand(const Template& source, const TemplateLibrary& library);
