#include "rules/EndlessPuzzle.h"

#include <algorithm>
#include <array>

#include "rules/Solver.h"

namespace endless {

namespace {

// splitmix64's finaliser: every bit of the input stirs every bit of the output.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t Masked(uint64_t x) {
    x &= kSeedMask;
    return x == 0 ? 1 : x;
}

// How the plan rises: the difficulty floor by a twentieth of the bundle's last difficulty
// per puzzle (three times it at kTopIndex), a piece more every ten puzzles, at most three.
constexpr int64_t kFloorSteps = 20;
constexpr int64_t kPieceEvery = 20;
constexpr int32_t kMaxExtraPieces = 1;

// The generator's cuts per try (kSeedsPerStage tries per stage): together they bound the work
// one puzzle may take (a few thousand solver runs at most before the last resort).
constexpr int32_t kAttemptsPerSeed = 200;
// Solver steps one cut may take: a level in the band needs far fewer (a few thousand at the
// top), and the cuts that need more are the slow ones, with many answers.
constexpr int64_t kSolveNodesPerCut = 50'000;

// The last resort: one piece that is the whole 2 x 2 board, which has one answer in every
// geometry.
constexpr const char* kBuiltInCells = ",2,2,2,2,2,2";

std::string WithStamp(const std::string& text, const std::string& stamp) {
    const size_t comma = text.find(',');
    return stamp + (comma == std::string::npos ? "" : text.substr(comma));
}

}  // namespace

uint64_t StartSeed(int32_t bundle) { return Masked(Mix(0x656E646C65737300ull + static_cast<uint32_t>(bundle))); }

uint64_t NextSeed(uint64_t seed) { return Masked(Mix(seed)); }

std::optional<Basis> BasisOf(const std::vector<const LevelData*>& levels) {
    Basis basis;
    const LevelData* last = nullptr;
    for (const LevelData* level : levels) {
        if (!level) continue;
        Layout l;
        try {
            // The orientation flag of the text, which every type carries.
            l.geometry = {level->Type(), !level->IsVertHexagons()};
            l.width = level->XCells();
            l.height = level->YCells();
            l.pieces = static_cast<int32_t>(level->Shapes().size());
            for (const auto& row : level->GridCellTypes())
                l.blocks += static_cast<int32_t>(std::count(row.begin(), row.end(), LevelData::CellType::Block));
        } catch (const std::exception&) {
            continue;
        }
        if (l.pieces < 1) continue;
        // The last level of each geometry stands for it; the order is that of first coming.
        auto it = std::find_if(basis.layouts.begin(), basis.layouts.end(),
                               [&](const Layout& k) { return k.geometry == l.geometry; });
        if (it == basis.layouts.end()) basis.layouts.push_back(l);
        else *it = l;
        last = level;
    }
    if (!last) return std::nullopt;
    try {
        basis.difficulty = LevelDifficulty(*last).value_or(static_cast<int64_t>(last->Shapes().size()));
    } catch (const std::exception&) {
        basis.difficulty = static_cast<int64_t>(last->Shapes().size());
    }
    basis.difficulty = std::max<int64_t>(basis.difficulty, 1);
    return basis;
}

Plan PlanFor(const Basis& basis, int64_t index) {
    Plan p;
    p.index = std::max<int64_t>(index, 0);
    if (!basis.layouts.empty()) p.layout = basis.layouts[static_cast<size_t>(p.index % static_cast<int64_t>(basis.layouts.size()))];
    const int64_t step = std::min(p.index, kTopIndex);
    p.layout.pieces += static_cast<int32_t>(std::min<int64_t>(step / kPieceEvery, kMaxExtraPieces));
    const int64_t base = std::max<int64_t>(basis.difficulty, 1);
    p.startDifficulty = base;
    p.minDifficulty = base + base * step / kFloorSteps;
    // A band half as wide again as its floor (and a little more on easy bundles), so the
    // generator finds a cut quickly and the step from one puzzle to the next stays small.
    p.maxDifficulty = p.minDifficulty + p.minDifficulty / 2 + 2;
    return p;
}

EndlessMaker::EndlessMaker(int32_t bundle, const Plan& plan, uint64_t seed,
                           std::function<std::string(const LevelData&)> reject)
    : bundle_(bundle), reject_(std::move(reject)) {
    out_.plan = plan;
    out_.seed = seed;
    if (plan.layout.width < 1 || plan.layout.height < 1) Settle();
}

EndlessMaker::~EndlessMaker() = default;
EndlessMaker::EndlessMaker(EndlessMaker&&) noexcept = default;
EndlessMaker& EndlessMaker::operator=(EndlessMaker&&) noexcept = default;

std::string EndlessMaker::Stamp() const {
    return "endless-" + std::to_string(bundle_) + "-" + std::to_string(out_.plan.index);
}

GeneratorOptions EndlessMaker::OptionsFor(int32_t stage, int32_t sub) const {
    const Plan& plan = out_.plan;
    const Layout& l = plan.layout;
    const int32_t basePieces = std::max(1, l.pieces - static_cast<int32_t>(std::min<int64_t>(
                                                          std::min(plan.index, kTopIndex) / kPieceEvery, kMaxExtraPieces)));
    // Easier plans in turn: the plan; one and then two pieces more with more room above the
    // band (a geometry whose levels get harder slowly needs more pieces for it); the bundle's
    // own last difficulty; the bundle's own board with no difficulty at all.
    struct Stage {
        int32_t pieces;
        int64_t minDifficulty, maxDifficulty;
        bool plain;
    };
    const std::array<Stage, kStages> stages = {{
        {l.pieces, plan.minDifficulty, plan.maxDifficulty, false},
        {l.pieces + 1, plan.minDifficulty, plan.maxDifficulty * 2, false},
        {l.pieces + 2, plan.minDifficulty, 0, false},
        {l.pieces, std::min(plan.minDifficulty, plan.startDifficulty), 0, false},
        {basePieces, 0, 0, true},
    }};
    const Stage& st = stages[static_cast<size_t>(stage)];
    GeneratorOptions o;
    o.geometry = l.geometry;
    o.width = l.width;
    o.height = l.height;
    o.minPieces = o.maxPieces = std::clamp(st.pieces, 1, 200);
    o.blocks = st.plain ? 0 : std::clamp(l.blocks, 0, std::max(0, l.width * l.height - st.pieces));
    o.outline = st.plain ? GenOutline::Rect : GenOutline::Mixed;
    o.minDifficulty = st.minDifficulty;
    o.maxDifficulty = st.maxDifficulty;
    o.count = 1;
    o.unique = true;
    o.attempts = kAttemptsPerSeed;
    o.solveNodes = kSolveNodesPerCut;
    o.reject = reject_;
    o.seed = Mix(out_.seed * 8 + static_cast<uint64_t>(stage) * kSeedsPerStage + static_cast<uint64_t>(sub));
    return o;
}

void EndlessMaker::Settle() {
    search_.reset();
    out_.text = Stamp() + "," + std::to_string(static_cast<int32_t>(out_.plan.layout.geometry.type)) + "," +
                (out_.plan.layout.geometry.horizontal ? "True" : "False") + kBuiltInCells;
    out_.builtIn = true;
    out_.difficulty = 1;
    done_ = true;
}

void EndlessMaker::NextTry() {
    search_.reset();
    ++out_.fallbacks;
    if (++sub_ == kSeedsPerStage) {
        sub_ = 0;
        if (++stage_ == kStages) Settle();
    }
}

bool EndlessMaker::Step() {
    if (done_) return false;
    if (!search_) {
        try {
            search_.emplace(OptionsFor(stage_, sub_));
        } catch (const GeneratorError&) {
            NextTry();
            return !done_;
        }
    }
    ++cuts_;
    if (search_->Step()) return true;
    if (const auto& found = search_->Found()) {
        out_.text = WithStamp(found->text, Stamp());
        out_.madeWith = OptionsFor(stage_, sub_).seed;
        out_.difficulty = found->difficulty;
        search_.reset();
        done_ = true;
        return false;
    }
    NextTry();
    return !done_;
}

EndlessLevel MakeEndlessLevel(int32_t bundle, const Plan& plan, uint64_t seed,
                              const std::function<std::string(const LevelData&)>& reject) {
    EndlessMaker maker(bundle, plan, seed, reject);
    while (maker.Step()) {
    }
    return maker.Level();
}

}  // namespace endless
