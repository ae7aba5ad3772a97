// The animation names that framelist --scan gives its runs of frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names the runs whose stems are `stems` (as FrameFileRun::stem), one name each,
// no two alike. A stem is taken from `folder` (the current folder: a stem
// such as "./" or "../walk/" then has the parts of a folder's name), with "."
// and ".." resolved, and cut of the characters "/ _ - ." and space that end
// it; its parts are what stands between the '/'s, whitespace in them made
// '_'. A run's name is its stem's last part ("hero/walk_" gives "walk"),
// or, where that last part is another stem's, its last parts that no other
// stem ends with: the shortest unique path ("hero/walk", "enemy/walk").
// Stems that are the same path all the same ("walk_1_a.png" and
// "walk_1_b.png") are told apart by "-2", "-3", ... after the name of every
// one but the first.
std::vector<std::string> nameAnimations(const std::vector<std::string_view>& stems, const std::string& folder);
