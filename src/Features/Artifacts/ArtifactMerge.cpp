/*
 * Carries a merge from the offer to the claimed artifact. PrepareMerge draws a result and a price
 * into a pending operation, DoMerge asks for the payment, and OnPurchased destroys the sources and
 * hands the result to a second, running operation, which Claim later passes to the manager.
 * Operations travel as raw pointers between the cache, the pending list and the running lists,
 * while m_Owned keeps them alive. An invalidated pending operation stays listed until the next
 * PrepareMerge returns it to the cache. GameStart rebuilds the running merges from the saved
 * records.
 */
#include "Features/Artifacts/ArtifactMerge.h"

#include "Features/Artifacts/Artifact.h"
#include "Features/Artifacts/ArtifactManager.h"
#include "Shared/Log.h"
#include "Simulation/Data/DataArtifact.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/TradeUtils.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/Random.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{
// Removes in constant time by moving the last element into the gap. The order changes, so a caller
// walking forward must look at the same index again.
template <typename T>
void RemoveUnordered(std::vector<T>& list, size_t index)
{
    list[index] = std::move(list.back());
    list.pop_back();
}

// The unit kind of a merge's result, by the random value that also sets its price.
AssignmentType KindOf(float v)
{
    // Both tests are strict: 0.5 gives a dock, 0.92 a production, and 0.95 itself already a
    // stable.
    if (v < ArtifactMerge::DOCK_SHARE)
        return AssignmentType::Dock;
    return v < ArtifactMerge::PRODUCTION_SHARE ? AssignmentType::Production : AssignmentType::Stable;
}

// A running merge of a result of that rank lasts the duration of the row below it, less a second.
double DurationOf(int32_t resultRank)
{
    // A result of rank 3 reads the row for rank 2, the one its sources were priced from. A row of
    // 3600 seconds gives 3599.
    const GenericSettings::ItemMergeData* row = ArtifactMerge::GetMergeData(resultRank - 1);
    return row != nullptr ? row->MergeDuration - 1.0 : 0.0;
}
} // namespace

ArtifactMerge::Sources ArtifactMerge::Sources::Defaults()
{
    return {[] { return CachedDateTime::UtcNow(); }, [] { return Engine::Random::Value(); }};
}

ArtifactMerge::Operation::Operation(const ArtifactMerge& owner) : m_Owner(owner)
{
    // Room for the three sources is taken once. ClearData empties the vector but keeps its
    // capacity, so a reused operation need not allocate.
    m_OriginalArtifacts.reserve(SOURCES);
}

double ArtifactMerge::Operation::RemainingTime() const
{
    if (!m_MergeInProgress)
        return 0.0;
    // Goes below zero once the finish time has passed and is not clamped; MergeCompleted relies on
    // zero or less.
    return (m_MergeFinishTime - m_Owner.UtcNow()).TotalSeconds();
}

void ArtifactMerge::Operation::Invalidate()
{
    // The flag is what CleanupPendingOperations looks for. Until then the operation stays in the
    // pending list, and CanMerge refuses it.
    m_IsInvalid = true;
    ClearData();
}

void ArtifactMerge::Operation::SetOriginalItems(std::span<IArtifact* const> originalArtifacts)
{
    m_OriginalArtifacts.assign(originalArtifacts.begin(), originalArtifacts.end());
}

void ArtifactMerge::Operation::SetCost(const Currency& cost, const Currency& maxCost)
{
    m_Cost = cost;
    m_MaxCost = maxCost;
}

void ArtifactMerge::Operation::SetMergeInProgress(bool inProgress, double maxDuration,
                                                  Shared::DateTime finishTime)
{
    m_MergeInProgress = inProgress;
    m_MaxDuration = maxDuration;
    m_MergeFinishTime = finishTime;
}

void ArtifactMerge::Operation::ClearData()
{
    // The maximum duration and the finish time keep their old values. RemainingTime does not read
    // the finish time while the flag is down, and SetMergeInProgress sets both anew.
    m_Cost = Currency::Invalid();
    m_MaxCost = Currency::Invalid();
    m_OriginalArtifacts.clear();
    m_Artifact = nullptr;
    m_MergeInProgress = false;
}

void ArtifactMerge::Operation::Clear()
{
    ClearData();
    m_IsInvalid = false;
}

ArtifactMerge::ArtifactMerge(DataWorld& data, ArtifactManager& manager, Sources sources)
    : m_DataWorld(data), m_Manager(manager), m_Sources(std::move(sources))
{
    m_OperationsInProgressPublic.reserve(CAPACITY);
    m_OperationsInProgress.reserve(CAPACITY);
    m_PendingOperations.reserve(CAPACITY);
    m_OperationCache.reserve(CAPACITY);
    // The list holds unique_ptrs, so an operation keeps its address even when m_Owned grows past
    // CAPACITY and the raw pointers in the other lists stay valid.
    m_Owned.reserve(CAPACITY);
    for (size_t i = 0; i < CAPACITY; ++i)
        m_OperationCache.push_back(m_Owned.emplace_back(std::make_unique<Operation>(*this)).get());
}

ArtifactMerge::~ArtifactMerge() = default;

const GenericSettings::ItemMerge& ArtifactMerge::Setup()
{
    // A static, so that the returned reference outlives the call when the settings hold no merge
    // setup.
    static const GenericSettings::ItemMerge defaults;
    const auto& setup = GenericSettingsAccess::Current().ItemMergeSetup;
    return setup ? *setup : defaults;
}

const GenericSettings::ItemMergeData* ArtifactMerge::GetMergeData(int32_t rank)
{
    const std::vector<GenericSettings::ItemMergeData>& rows = Setup().MergeData;
    if (rows.empty())
        return nullptr;
    // With 4 rows, rank -1 gives row 0, rank 2 gives row 2 and rank 9 gives row 3. The negative
    // rank is raised to 0 before the cast; otherwise it would turn into a huge index and pick the
    // last row.
    return &rows[std::min(static_cast<size_t>(std::max(rank, 0)), rows.size() - 1)];
}

ArtifactMerge::Operation* ArtifactMerge::GetOperation()
{
    // An operation made here joins the cache when it is returned, so the pool grows to the largest
    // number ever needed at once.
    if (m_OperationCache.empty())
        return m_Owned.emplace_back(std::make_unique<Operation>(*this)).get();
    Operation* operation = m_OperationCache.back();
    m_OperationCache.pop_back();
    return operation;
}

void ArtifactMerge::ReturnOperation(Operation* operation)
{
    // Cleared before it is cached, so GetOperation hands out operations that are valid and hold no
    // artifacts.
    operation->Clear();
    m_OperationCache.push_back(operation);
}

void ArtifactMerge::CleanupPendingOperations()
{
    // The index moves on only past a valid operation; after a removal the former last one stands
    // at i and is checked next.
    for (size_t i = 0; i < m_PendingOperations.size();)
    {
        if (!m_PendingOperations[i]->IsInvalid())
        {
            ++i;
            continue;
        }
        ReturnOperation(m_PendingOperations[i]);
        RemoveUnordered(m_PendingOperations, i);
    }
}

ArtifactMergeOperation* ArtifactMerge::PrepareMerge(std::span<IArtifact* const> originalItems)
{
    // Runs first so that invalidated operations can be used again below. A caller must drop its
    // pointer to an invalidated operation before this call, as the same object may come back for
    // another merge.
    CleanupPendingOperations();
    if (originalItems.size() < SOURCES || originalItems[0] == nullptr)
        return nullptr;
    // The first item's rank stands for all the sources: it picks the price row here and the
    // result's rank below.
    const GenericSettings::ItemMergeData* row = GetMergeData(originalItems[0]->Rank());
    if (row == nullptr)
    {
        Shared::Log::ErrorAlways("ArtifactMerge: the merge table has no rows; nothing can be merged");
        return nullptr;
    }
    const int32_t rank = originalItems[0]->Rank();
    Operation* operation = GetOperation();
    // One draw serves both the kind and the price, so the two are tied: a stable, drawn at 0.95 or
    // more, costs close to the maximum.
    const float v = m_Sources.Random();
    // Both rank arguments are the same, one above the sources. A null result is still stored, and
    // CanMerge then refuses the operation.
    IArtifact* result = m_Manager.GenerateArtifact(nullptr, false, KindOf(v), rank + 1, rank + 1);
    const E_Currency kind = row->MergeCostLow.Type();
    const LargeNumber& low = row->MergeCostLow.Amount();
    // Interpolates between the row's two prices: with 100 and 200, a draw of 0.5 costs 150 and a
    // draw of 0 costs 100. The upper price is kept beside it as the maximum.
    operation->SetCost(Currency(kind, low + (row->MergeCostHight.Amount() - low) * LargeNumber(v)),
                       Currency(kind, row->MergeCostHight.Amount()));
    operation->SetOriginalItems(originalItems);
    operation->SetArtifact(result);
    m_PendingOperations.push_back(operation);
    return operation;
}

ArtifactMerge::Operation* ArtifactMerge::FindPending(const ArtifactMergeOperation* operation) const
{
    // Compares addresses only, so a null pointer or one that is no longer pending gives nullptr
    // without being dereferenced.
    for (Operation* pending : m_PendingOperations)
    {
        if (pending == operation)
            return pending;
    }
    return nullptr;
}

bool ArtifactMerge::CanMerge(const ArtifactMergeOperation* operation) const
{
    // Null is ruled out before any member is read. Only running merges take up slots, pending ones
    // do not; a negative MaxSlots counts as 0 and refuses all merges.
    return operation != nullptr && !operation->IsInvalid() &&
           m_OperationsInProgress.size() < static_cast<size_t>(std::max(Setup().MaxSlots, 0)) &&
           operation->OriginalArtifacts().size() >= SOURCES && operation->Artifact() != nullptr;
}

bool ArtifactMerge::DoMerge(ArtifactMergeOperation* operation, IArtifactManager::OnMergeStarted onFinished)
{
    Operation* prepared = FindPending(operation);
    if (prepared == nullptr || !CanMerge(prepared))
        return false;
    // The screens may wait on the player (a gem confirmation): the merge must still be wanted and
    // possible when the price is taken.
    TradeUtils::TryBuy(
        prepared->Cost(), "", "ItemMerge",
        [this, prepared, onFinished = std::move(onFinished)](EPurchaseResult result)
        {
            if (result == EPurchaseResult::Success)
                OnPurchased(*prepared, onFinished);
            else if (onFinished)
                onFinished(false, nullptr);
        },
        [this, prepared] { return FindPending(prepared) != nullptr && CanMerge(prepared); });
    // True means that the purchase was requested, not that the merge has started; onFinished
    // reports that. When this method returns false, onFinished is not called.
    return true;
}

void ArtifactMerge::OnPurchased(Operation& prepared, const IArtifactManager::OnMergeStarted& onFinished)
{
    // Must come before prepared.Invalidate(), which empties the list of sources read here.
    for (size_t i = 0; i < SOURCES; ++i)
        m_Manager.DestroyFreeArtifact(*prepared.OriginalArtifacts()[i]);
    Operation* running = GetOperation();
    // The running operation takes over the result before the prepared one is invalidated, as that
    // sets its artifact pointer to null.
    running->SetArtifact(prepared.Artifact());
    const double duration = DurationOf(prepared.Artifact()->Rank());
    running->SetMergeInProgress(true, duration, UtcNow().AddSeconds(duration));
    m_OperationsInProgress.push_back(running);
    m_OperationsInProgressPublic.push_back(running);
    prepared.Invalidate();
    SaveOperations();
    if (onFinished)
        onFinished(true, running);
}

void ArtifactMerge::Claim(size_t index)
{
    Operation* operation = m_OperationsInProgress[index];
    // Registered first: Invalidate below clears the operation's artifact pointer.
    m_Manager.RegisterNewArtifact(operation->Artifact());
    // Only the internal list is updated here. ClaimAllMergedItems rebuilds the public one after
    // its last claim.
    RemoveUnordered(m_OperationsInProgress, index);
    operation->Invalidate();
    ReturnOperation(operation);
    GameServices::ActiveTownStatistics().ArtifactsCrafted.Inc();
}

void ArtifactMerge::ClaimAllMergedItems(const std::vector<IArtifact*>* itemsToClaim)
{
    auto claimable = [this](size_t index)
    {
        if (m_OperationsInProgress[index]->MergeCompleted())
            return true;
        Shared::Log::ErrorAlways("ArtifactMerge: a merge that has not completed cannot be claimed");
        return false;
    };
    if (itemsToClaim == nullptr)
    {
        // Walks backward because Claim moves the last operation into the freed place. With three
        // running, claiming index 0 brings down one that was already checked, so none is skipped
        // or checked twice.
        for (size_t i = m_OperationsInProgress.size(); i-- > 0;)
        {
            if (claimable(i))
                Claim(i);
        }
    }
    else
    {
        for (const IArtifact* item : *itemsToClaim)
        {
            // Matches by artifact ID. Null items and items without a running merge are passed
            // over.
            for (size_t i = 0; item != nullptr && i < m_OperationsInProgress.size(); ++i)
            {
                if (m_OperationsInProgress[i]->Artifact()->ID() != item->ID())
                    continue;
                if (claimable(i))
                    Claim(i);
                // One merge at most for each item; after a claim, index i already holds another
                // operation or lies past the end.
                break;
            }
        }
    }
    RebuildPublicList();
    SaveOperations();
}

bool ArtifactMerge::FinishAnyMergeInProgress()
{
    // A second in the past makes RemainingTime negative, so MergeCompleted is true at once.
    const Shared::DateTime finish = UtcNow().AddSeconds(-1.0);
    for (Operation* operation : m_OperationsInProgress)
    {
        if (operation->MergeInProgress() && !operation->MergeCompleted())
            operation->SetMergeInProgress(true, operation->MaxDuration(), finish);
    }
    // Paid for (or given to a VIP): kept at once, also when the game ends before the claim.
    SaveOperations();
    // True even when no merge was running.
    return true;
}

// Holds the same operations as base pointers, since the span given out by MergeInProgressList
// cannot view a vector of Operation pointers.
void ArtifactMerge::RebuildPublicList()
{
    m_OperationsInProgressPublic.assign(m_OperationsInProgress.begin(), m_OperationsInProgress.end());
}

void ArtifactMerge::SaveOperations()
{
    m_DataWorld.ArtifactsMerge.clear();
    for (const Operation* operation : m_OperationsInProgress)
    {
        if (operation->Artifact() != nullptr)
            SaveOperation(*operation);
    }
    // The merges that failed to load go back behind the running ones, so the next GameStart tries
    // them again.
    m_DataWorld.ArtifactsMerge.insert(m_DataWorld.ArtifactsMerge.end(), m_Unloaded.begin(), m_Unloaded.end());
    m_DataWorld.ForceSave();
}

void ArtifactMerge::SaveOperation(const Operation& operation)
{
    const auto* artifact = dynamic_cast<const class Artifact*>(operation.Artifact());
    if (artifact == nullptr)
        return;
    DataArtifact& record = m_DataWorld.ArtifactsMerge.emplace_back();
    ArtifactManager::CopyArtifact(*artifact, record);
    // Set after the copy, so that the finish time is the value that stays in the record.
    record.BoosterExpiration = operation.MergeFinishTime();
}

void ArtifactMerge::GameStart()
{
    // Returned to the cache before the lists are cleared, or the pool would lose them.
    for (Operation* operation : m_OperationsInProgress)
        ReturnOperation(operation);
    m_OperationsInProgress.clear();
    m_OperationsInProgressPublic.clear();
    m_Unloaded.clear();
    // LoadOperation must not save: SaveOperations clears the very vector this loop walks.
    for (const DataArtifact& record : m_DataWorld.ArtifactsMerge)
        LoadOperation(record);
}

void ArtifactMerge::LoadOperation(const DataArtifact& artifactData)
{
    if (artifactData.PortId >= 0)
        return;
    // An empty merge table counts as a failed load, as it offers no duration for the merge.
    IArtifact* result = GetMergeData(artifactData.Rank - 1) != nullptr
                            ? m_Manager.CreateArtifact(artifactData.SettingsId, artifactData.Id,
                                                       artifactData.Count, artifactData.Rank)
                            : nullptr;
    if (result == nullptr)
    {
        Shared::Log::ErrorAlways("ArtifactMerge: the saved merge of '" + artifactData.SettingsId.ToString() +
                                 "' cannot be loaded; it is kept as it was");
        m_Unloaded.push_back(artifactData);
        return;
    }
    Operation* operation = GetOperation();
    operation->SetArtifact(result);
    // The saved finish time is a point in UTC, so a merge that ran out while the game was closed
    // loads as completed. Only the maximum duration is worked out again from the table.
    operation->SetMergeInProgress(true, DurationOf(artifactData.Rank), artifactData.BoosterExpiration);
    m_OperationsInProgress.push_back(operation);
    m_OperationsInProgressPublic.push_back(operation);
}

} // namespace Ostrel::Game
