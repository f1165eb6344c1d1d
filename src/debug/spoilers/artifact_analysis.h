#pragma once

#include <string>
#include <vector>

#include "core/file.h"
#include "model/object.h"

/// What the artifact spoilers say about one object.
struct ArtifactAnalysis {
    std::string description;
    std::string pval_text; ///< Empty when the pval is 0.
    std::vector<std::string> pval_abilities;
    std::vector<std::string> slays;
    std::vector<std::string> brands;
    std::vector<std::string> immunities;
    std::vector<std::string> resistances;
    std::vector<std::string> sustains;
    std::vector<std::string> misc;
    std::string extra;      ///< The kind of ability that is added when the artifact is made.
    std::string activation; ///< Empty when it cannot be activated.
    std::string closing;
};

/// Everything but the extra text and the closing line, which depend on the file.
ArtifactAnalysis analyse_artifact(const object_record& object);

/// The description, the ability blocks and the closing line.
void write_artifact_entry(File& file, const ArtifactAnalysis& analysis);
