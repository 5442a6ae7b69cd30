"""Scenes built around the rarer shapes: ticks, hearts, zigzags and open roofs."""
from . import backdrops as bd
from . import props as pr
from .registry import scene
from .scene import Scene


@scene
def supermarket():
    a = bd.room('#eef4f8', 480, 'tiles', 'plain')
    pr.wall_shelf(a, 300, 760, 480)
    for y in (760, 1040):
        for i, c in enumerate(('#e8553e', '#ffd25a', '#7cc26a', '#3f8fd8', '#f48fb1')):
            a.rect(90 + i * 86, y + 22, 70, 100 + (i % 2) * 30, c, None, 5, r=8)
    a.rect(640, 900, 320, 420, '#ffffff', '#b9c7d3', 6, r=6)
    a.segments([((690, y), (900, y)) for y in (1240, 1160, 1080, 1000)], '#c9d2dc', 6)
    a.poly([(620, 380), (960, 380), (990, 640), (600, 640)], '#3f8fd8', '#245a8c', 6)
    s = Scene('supermarket', a)
    s.char('woman', 420, 380, result='woman_wave')
    s.thing('tick', 'tick', 800, 1130, 180, 220, prompt='Tick off the milk')
    s.thing('handle', 'basket_handle', 795, 700, 330, 160, prompt='The basket needs a handle', colour='#245a8c')
    s.thing('shelf', 'shelf', 300, 1051, 480, 22, prompt="The shop's top shelf fell")
    s.thing('star', 'star', 300, 1400, 130, prompt='The special offer needs its star', colour='#e8553e')
    return s


@scene
def quizshow():
    a = bd.room('#3a2f5a', 480, 'check', 'plain')
    a.glow(540, 1100, 520, '#fff3b0', 0.25)
    a.rect(300, 1000, 480, 420, '#1f1f30', '#ffd25a', 10, r=20)
    a.segments([((360, y), (560, y)) for y in (1300, 1200, 1100)], '#7fd0f0', 8)
    for x, c in ((220, '#e8553e'), (860, '#3f8fd8')):
        a.rect(x - 110, 480, 220, 260, c, None, 6, r=10)
        a.rect(x - 110, 720, 220, 30, '#ffd25a', '#c99a1c', 5)
    s = Scene('quizshow', a)
    s.char('boy', 220, 680, scale=0.9, result='wave').char('woman', 860, 660, scale=0.7, result='woman_clap')
    s.thing('tick', 'tick', 660, 1200, 140, 170, prompt='Give the right answer a tick')
    s.thing('star', 'star', 540, 1495, 120, prompt='The show sign needs a star')
    s.thing('spotlight', 'lamp_globe', 160, 1450, 110, prompt='The studio spotlight is out')
    s.thing('trophy', 'trophy', 540, 560, 150, 120, prompt='A trophy for the winner')
    return s


@scene
def streethockey():
    a = bd.outdoor('day', 600, 'road', hill=False, seed=91)
    pr.house(a, 200, 600, 380, 520, '#f7c9a8', door=False, windows=((0.3, 0.6), (0.72, 0.6)))
    pr.house(a, 880, 600, 380, 480, '#cfe3f2', door=False, windows=((0.3, 0.6), (0.72, 0.6)))
    a.rect(700, 380, 16, 220, '#e8553e', None, 4)
    a.rect(960, 380, 16, 220, '#e8553e', None, 4)
    a.segments([((x, 400), (x, 590)) for x in range(730, 960, 30)] + [((716, y), (960, y)) for y in range(410, 590, 30)], '#e3e8ee', 3)
    a.rect(700, 590, 276, 16, '#e8553e', None, 4)
    a.ellipse(560, 400, 34, 14, '#3a3a44', False)
    s = Scene('streethockey', a)
    s.char('boy', 250, 380, result='wave').char('dog', 110, 380, scale=0.6)
    s.thing('stick', 'hockey_stick', 430, 560, 200, 260, prompt='He needs a hockey stick')
    s.thing('cone', 'cone', 630, 480, 90, 110, prompt='A cone to dodge around')
    s.thing('sun', 'sun', 540, 1420, 170, prompt='A sunny day for street hockey')
    s.thing('window', 'square_window', 880, 900, 110, prompt='A window for the house')
    return s


@scene
def valentineshop():
    a = bd.room('#fbe4ec', 520, 'wood', 'dots')
    pr.counter(a, 500, 1090, 520, 260, '#f48fb1', '#ffffff')
    pr.wall_shelf(a, 300, 1100, 360)
    a.rect(150, 1122, 80, 110, '#ffffff', '#c2577f', 5, r=6)
    a.line([(760, 1640), (760, 1420)], '#c2577f', 3)
    s = Scene('valentineshop', a)
    s.char('guy', 260, 380, result='guy_wave')
    s.thing('card', 'heart', 360, 1190, 130, 120, prompt='A heart card for the shelf', colour='#e8553e')
    s.thing('balloon', 'heart_balloon', 760, 1300, 180, 170, prompt='Draw a heart balloon')
    s.thing('ribbon', 'ribbon', 790, 840, 360, 100, prompt='Tie a ribbon along the counter', colour='#e8553e')
    s.thing('letter', 'envelope', 300, 1450, 200, 130, prompt='A love letter for the wall', colour='#fff0f4')
    return s


@scene
def nursery():
    a = bd.room('#e6f0fb', 520, 'carpet', 'dots')
    a.rect(140, 520, 520, 300, '#ffffff', '#b9c7d3', 6, r=12)
    a.segments([((x, 540), (x, 800)) for x in range(180, 640, 50)], '#d6dde4', 8)
    a.rect(160, 640, 480, 80, '#f48fb1', False, r=10)
    a.line([(400, 1640), (400, 1460)], '#b9b3a6', 4)
    a.rect(250, 1440, 300, 14, '#c98a4b', '#7a4a22', 4, r=6)
    a.line([(270, 1440), (270, 1290)], '#b9b3a6', 3)
    a.line([(530, 1440), (530, 1290)], '#b9b3a6', 3)
    a.line([(400, 1440), (400, 1340)], '#b9b3a6', 3)
    s = Scene('nursery', a)
    s.char('woman', 860, 380, result='woman_wave').char('cat', 760, 380)
    s.thing('star', 'star', 270, 1220, 110, prompt='The mobile lost its star')
    s.thing('heart', 'heart', 530, 1230, 100, 96, prompt='The mobile lost its heart', colour='#f48fb1')
    s.thing('block', 'block', 400, 880, 110, prompt='A toy block for the crib', colour='#ffd25a')
    s.thing('moon', 'moon', 400, 1290, 90, prompt='The mobile lost its moon')
    return s


@scene
def dragoncave():
    a = bd.room('#4a3a3a', 460, 'wood', 'plain')
    a.rect(-10, -10, 1100, 470, '#6b4a3a', '#4a3228', 6)
    for x, y, r in ((80, 1500, 280), (1000, 1450, 300), (540, 1900, 460)):
        a.circle(x, y, r, '#5a403a', '#3a2a26', 6)
    a.ellipse(560, 620, 300, 150, '#7cc26a', '#4f8a3a', 6)
    a.poly([(800, 650), (960, 820), (1040, 800), (1040, 720), (880, 600)], '#7cc26a', '#4f8a3a', 6)
    a.dots([(990, 780)], 10, '#3a2a26')
    a.poly([(270, 580), (130, 500), (140, 560)], '#7cc26a', '#4f8a3a', 6)
    for x in (200, 360, 740):
        a.ellipse(x, 470, 60, 20, '#ffd25a', '#c99a1c', 4)
    s = Scene('dragoncave', a)
    s.char('boy', 120, 360, result='wave')
    s.thing('spine', 'spikes', 560, 800, 360, 90, prompt='The dragon lost its spiky back', colour='#4f9a5a')
    s.thing('crown', 'crown', 560, 1160, 200, 110, prompt='The dragon guards no crown')
    s.thing('coin', 'coin', 880, 440, 80, prompt='A gold coin for the pile')
    s.thing('fire', 'torch', 940, 1040, 24, 170, prompt='Light a torch in the lair')
    return s


@scene
def hedgehoggarden():
    a = bd.outdoor('day', 560, 'grass', seed=92)
    pr.fence(a, -20, 1100, 560, 150, '#c98a4b')
    a.ellipse(560, 470, 180, 80, '#a86f3a', '#7a4a22', 6)
    a.poly([(720, 480), (800, 440), (720, 420)], '#e3c49a', '#a8825a', 5)
    a.dots([(770, 450)], 7, '#3a2a26')
    pr.flowers(a, 80, 300, 420)
    s = Scene('hedgehoggarden', a)
    s.char('woman', 200, 380, result='woman_wave').char('bird', 900, 700)
    s.thing('spines', 'spikes', 540, 580, 300, 80, prompt='The hedgehog has no spines', colour='#7a4a22')
    s.thing('apple', 'apple', 880, 460, 80, prompt='An apple for the hedgehog')
    s.thing('sun', 'sun', 820, 1400, 160, prompt='A sunny garden day')
    s.thing('birdhouse', 'roof', 300, 1120, 220, 120, prompt='Roof the little birdhouse', colour='#3f8fd8')
    return s


@scene
def sharktank():
    a = bd.underwater(93, 400)
    a.ellipse(540, 900, 300, 130, '#9aa6b8', '#6b7785', 6)
    a.poly([(820, 900), (960, 1020), (960, 780)], '#9aa6b8', '#6b7785', 6)
    a.ellipse(460, 860, 180, 40, '#ffffff', False)
    a.dots([(330, 940)], 12, '#3a2a26')
    a.rect(290, 860, 140, 14, '#3a2a26', False, r=6)
    s = Scene('sharktank', a)
    s.thing('fin', 'sail', 560, 1090, 150, 130, prompt='The shark has no fin', colour='#9aa6b8', stripe='#9aa6b8')
    s.thing('bubble', 'bubble', 300, 1200, 110, prompt='The shark blows a bubble')
    s.thing('starfish', 'starfish', 760, 470, 130, prompt='A starfish on the sand')
    s.thing('shell', 'shell', 300, 470, 110, prompt='A shell for the sea floor')
    return s


@scene
def mountainlake():
    a = bd.outdoor('day', 560, 'grass', hill=False, seed=94)
    a.rect(-10, 760, 1100, 60, '#8cc96b', '#4f8a3a', 5)
    a.rect(-10, 560, 1100, 200, '#5bb8e0', '#3f94c2', 6)
    pr.wave_lines(a, 200, 880, 620, n=4)
    pr.tree(a, 100, 560, 0.7, 'pine')
    pr.tree(a, 1000, 560, 0.8, 'pine')
    a.poly([(400, 600), (680, 600), (640, 560), (440, 560)], '#c98a4b', '#7a4a22', 5)
    a.rect(532, 600, 12, 180, '#8a5a2e', None, 3)
    s = Scene('mountainlake', a)
    s.char('guy', 260, 380, result='guy_wave').char('dog', 820, 380, scale=0.7)
    s.thing('peaks', 'mountains', 540, 960, 760, 220, prompt='The lake needs mountains')
    s.thing('sail', 'sail', 538, 690, 120, 140, prompt='A sail for the lake boat', colour='#ffffff', stripe='#e8553e')
    s.thing('sun', 'sun', 820, 1420, 150, prompt='Sun on the peaks, please')
    s.thing('geese', 'geese', 300, 1380, 230, 190, prompt='Birds fly over the water')
    return s


@scene
def jesterparty():
    a = bd.room('#c9a27a', 520, 'check', 'bricks')
    pr.curtain(a, -10, 520, 180, 1300, '#5f4a91')
    pr.curtain(a, 1090, 520, -180, 1300, '#5f4a91')
    pr.table(a, 760, 420, 340, 260, '#a86f3a', '#e8553e')
    s = Scene('jesterparty', a)
    s.char('guy', 380, 380, result='guy_clap').char('cat', 200, 380)
    s.thing('hat', 'jester_hat', 380, 930, 200, 110, prompt="The jester's hat is missing")
    s.thing('goblet', 'goblet', 760, 780, 120, 130, prompt='A goblet for the feast')
    s.thing('bunting', 'zig_stitch', 540, 1320, 480, 100, prompt='Zigzag bunting for the feast', colour='#ffd25a')
    return s


@scene
def tepeecamp():
    a = bd.outdoor('dusk', 560, 'grass', seed=95)
    pr.tree(a, 100, 560, 0.9, 'pine')
    pr.campfire(a, 560, 420)
    a.rect(820, 560, 16, 520, '#8a5a2e', None, 4)
    s = Scene('tepeecamp', a)
    s.char('boy', 340, 380, result='wave').char('dog', 900, 380, scale=0.7)
    s.thing('tepee', 'tepee', 300, 760, 300, 300, prompt='The camp has no tepee')
    s.thing('flag', 'flag', 880, 1040, 100, 64, prompt='The camp flag is missing', colour='#e8553e')
    s.thing('moon', 'moon', 560, 1400, 150, prompt='A moon over the camp')
    s.thing('drum', 'drumhead', 700, 450, 100, prompt='A drum for the camp fire songs')
    return s


@scene
def chorechart():
    a = bd.room('#f4efe2', 520, 'wood', 'stripes')
    a.rect(520, 920, 420, 520, '#ffffff', '#b9c7d3', 6, r=8)
    for i, y in enumerate((1340, 1220, 1100, 980)):
        a.rect(560, y - 30, 60, 60, '#ffffff', '#9aa6b2', 5, r=6)
        a.segments([((650, y), (900, y))], '#c9d2dc', 8)
    a.line([(580, 1230), (596, 1206), (620, 1250)], '#3aa655', 10)
    pr.cupboard(a, 220, 520, 260, 460)
    s = Scene('chorechart', a)
    s.char('boy', 760, 400, result='wave').char('cat', 120, 400)
    s.thing('tick', 'tick', 590, 1110, 120, 150, prompt='Tick off the tidy room')
    s.thing('calendar', 'calendar', 300, 1300, 150, prompt='The calendar is missing')
    s.thing('hook', 'bar', 260, 1130, 260, 18, prompt='The coat rail is missing', colour='#c98a4b')
    return s
