#pragma once

#include <string>

// The library and its folders, as host paths. Start-up sets them.
inline std::string lib_dir;
inline std::string apex_dir;
inline std::string bone_dir;
inline std::string data_dir;
inline std::string edit_dir;
inline std::string script_dir;
inline std::string file_dir;
inline std::string help_dir;
inline std::string info_dir;
inline std::string pref_dir;
inline std::string save_dir;
inline std::string user_dir;
inline std::string xtra_dir;
