#!/usr/bin/env python3
# Writes stub_rules.hpp from the rule service interfaces in engine/core/services/.
# Run from the repository root: python3 tests/engine/core/support/gen_stub_rules.py
import re,sys,os
ifaces = [('players_logic','IPlayersLogic'),('building_logic','IBuildingLogic'),('map_logic','IMapLogic'),
 ('dice_logic','IDiceLogic'),('barbarians_logic','IBarbariansLogic'),('culture_logic','ICultureLogic'),
 ('resources_logic','IResourcesLogic'),('raid_logic','IRaidLogic'),('trading_logic','ITradingLogic'),
 ('dev_card_logic','IDevCardLogic'),('card_discard_logic','ICardDiscardLogic'),('bot_logic','IBotLogic'),('cheat_logic','ICheatLogic')]
out=[]
incs=[]
for f,name in ifaces:
    src=open(f'engine/core/services/{f}.hpp').read()
    incs.append(f'#include "engine/core/services/{f}.hpp"')
    body=src[src.index('class '+name):]
    body=body[:body.index('\n};')]
    decls=re.findall(r'virtual\s+(.*?)\s*=\s*0\s*;', body, re.S)
    stub='Stub'+name[1:]
    out.append(f'class {stub} : public BrimholtGameplay::{name}\n{{\npublic:')
    out.append('    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}')
    for d in decls:
        d=' '.join(d.split())
        m=re.match(r'(.*?)\b(\w+)\s*\((.*)\)\s*(const)?$', d)
        ret,fn,params,const=m.group(1).strip(),m.group(2),m.group(3),m.group(4)
        # name unnamed params are fine; drop param names to avoid unused warnings
        ps=[]
        depth=0;cur=''
        for ch in params:
            if ch in '<(':depth+=1
            if ch in '>)':depth-=1
            if ch==',' and depth==0: ps.append(cur);cur=''
            else: cur+=ch
        if cur.strip(): ps.append(cur)
        ps2=[]
        for p in ps:
            p=p.strip()
            mm=re.match(r'(.*?[\w>&*\s])(\w+)$',p)
            ps2.append(mm.group(1).strip() if mm else p)
        c=' const' if const else ''
        out.append(f'    {ret} {fn}({", ".join(ps2)}){c} override {{ throw NotUsed("{name}::{fn}"); }}')
    out.append('};\n')
hdr='''#pragma once

// Rule services whose every operation fails with "not used": a fake derives from one and overrides only
// what the phases under test call, so a call nobody expected shows up as an error. Written by
// gen_stub_rules.py from the service interfaces; run it again when they change.

'''+'\n'.join(incs)+'''
#include "engine/core/models/models.hpp"

#include <stdexcept>
#include <string>

namespace BrimholtTest {

using namespace BrimholtGameplay;

struct NotUsed : std::logic_error
{
    explicit NotUsed(const std::string& operation) : std::logic_error(operation + " is not used by this test") {}
};

'''+'\n'.join(out)+'''
} // namespace BrimholtTest
'''
open('tests/engine/core/support/stub_rules.hpp','w').write(hdr)
