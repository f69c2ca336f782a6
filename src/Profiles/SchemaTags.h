#pragma once

// Tag types of SchemaManager. The categorization tag decides only how editors
// present a list (grouped by category with headers, or one flat list); names
// are always shown translated.
struct IsCategorized { };
struct IsNotCategorized { };
struct TranslateNames { };
