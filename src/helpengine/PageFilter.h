#pragma once

#include <QString>

// The rich-text view lays out nested tables in time exponential in their depth, and deep
// nesting of any kind in time that grows steeply with it. A page is rewritten before it reaches
// the view so that no more than MaxTableDepth tables and MaxElementDepth elements are open at
// once: tags past those depths are left out and their content joins the innermost level kept.
// The result is well formed (every tag closed where it was opened, every '<' that opens no tag
// written as "&lt;"), so the view sees exactly the nesting counted here and no deeper.
namespace PageFilter {

constexpr int MaxTableDepth = 8;
constexpr int MaxElementDepth = 64;

QString BoundNesting(const QString& html);

} // namespace PageFilter
