/*
 * Hands out copies of a template and takes them back: GetObject shows the first resting copy or
 * makes one, and ReturnObjectToPool re-parents it, hides it and marks it as resting. The
 * PoolObject marker ties a node to its pool and list slot, so the static returns need only the
 * node. The list holds weak references, so a copy destroyed elsewhere leaves an empty slot that
 * scans pass over.
 */
#include "framework/ObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace Tovrel {

using engine::Node;

ObjectPool::ObjectPool(engine::NodeTemplate tmpl, int initialSize, Node* parentNode, PoolBehaviour behaviour)
    : objectTemplate(std::move(tmpl)), parent(parentNode), poolBehaviour(behaviour) {
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

// The tree owns the container and the caller gets a plain pointer, null when there is neither a
// parent nor a current engine.
Node* ObjectPool::CreatePoolContainer(Node* containerParent, const std::string& name) {
    auto n = std::make_unique<Node>(name);
    n->SetActive(false);
    Node* raw = nullptr;
    if (containerParent) {
        raw = containerParent->AddChild(std::move(n), true);
    } else if (auto* e = engine::Engine::Current()) {
        raw = e->AddRoot(std::move(n));
    }
    return raw;
}

PoolObject* ObjectPool::CreateObject() {
    auto* e = engine::Engine::Current();
    if (!objectTemplate || !e) return nullptr;
    // A copy at the top level, marked, then parked like any returned node.
    Node* copy = e->Instantiate(*objectTemplate);
    auto* marker = copy->AddComponent<PoolObject>();
    marker->pool = this;
    marker->poolIndex = poolObjects.size();
    if (poolBehaviour == PoolBehaviour::AlphaGroup) {
        auto* g = copy->GetComponent<engine::AlphaGroup>();
        if (!g) g = copy->AddComponent<engine::AlphaGroup>();
        marker->alphaGroup = g;
    }
    // The marker must be filled in and listed before the return: Hide needs alphaGroup, and
    // m_firstFree may be lowered to poolIndex, which has to exist in the list.
    poolObjects.emplace_back(marker);
    ReturnObjectToPool(marker);
    return marker;
}

void ObjectPool::Hide(PoolObject* po) {
    if (poolBehaviour == PoolBehaviour::Node) {
        po->node()->SetActive(false);
    } else if (auto* g = po->alphaGroup) {
        g->SetAlpha(0);
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

void ObjectPool::Show(PoolObject* po) {
    if (poolBehaviour == PoolBehaviour::Node) {
        po->node()->SetActive(true);
    } else if (auto* g = po->alphaGroup) {
        g->SetAlpha(1);
        g->interactable = true;
        g->blocksRaycasts = true;
    }
}

Node* ObjectPool::GetObject() {
    bool ignored;
    return GetObject(ignored);
}

// With slots 0 and 1 taken and 2 resting, the scan stops at 2 and leaves m_firstFree there;
// returning slot 0 lowers it to 0, so that copy is the next one out.
Node* ObjectPool::GetObject(bool& instantiated) {
    instantiated = false;
    PoolObject* found = nullptr;
    // The earliest-made resting node wins; none rests before m_firstFree.
    for (; m_firstFree < poolObjects.size(); ++m_firstFree)
        if (PoolObject* po = poolObjects[m_firstFree].get(); po && po->isInPool) {
            found = po;
            break;
        }
    if (!found) {
        found = CreateObject();
        instantiated = true;
        if (!found) return nullptr;
    }
    Show(found);
    found->isInPool = false;
    return found->node();
}

Node* ObjectPool::GetObject(Node* parentNode) {
    bool ignored;
    return GetObject(parentNode, ignored);
}

Node* ObjectPool::GetObject(Node* parentNode, bool& instantiated) {
    Node* n = GetObject(instantiated);
    if (n && parentNode) n->SetParent(parentNode, false);
    return n;
}

void ObjectPool::ReturnObjectToPool(PoolObject* po) {
    if (!po || !po->node()) return;
    if (Node* p = parent.get()) po->node()->SetParent(p, false);
    Hide(po);
    po->isInPool = true;
    // A marker of another pool carries an index into that pool's list, which means nothing here.
    if (po->pool == this) m_firstFree = std::min(m_firstFree, po->poolIndex);
}

void ObjectPool::ReturnObjectToPool(Node* target) {
    if (!target) return;
    auto* marker = target->GetComponent<PoolObject>();
    if (!marker || !marker->pool) {
        platform::Log::Warning("[ObjectPool] ReturnToPool: The gameObject " + target->name() + " does not belong to any pool.");
        return;
    }
    marker->pool->ReturnObjectToPool(marker);
}

void ObjectPool::ReturnChildObjectsToPool(Node* parentNode) {
    if (!parentNode) return;
    // Runs backwards, since a return can move the child out of parentNode and shift those after
    // it. Children without a marker stay and log a warning.
    for (size_t i = parentNode->childCount(); i-- > 0;) ReturnObjectToPool(parentNode->GetChild(i));
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (auto& w : poolObjects)
        if (PoolObject* po = w.get()) ReturnObjectToPool(po);
}

void ObjectPool::DestroyAllObjects() {
    for (auto& w : poolObjects)
        if (PoolObject* po = w.get()) engine::Component::Destroy(po);
    poolObjects.clear();
    m_firstFree = 0;
}

}  // namespace Tovrel
