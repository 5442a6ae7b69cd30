"""Indoor scenes: rooms, shops and halls."""
from . import backdrops as bd
from . import props as pr
from .registry import scene
from .scene import Scene


@scene
def classroom():
    a = bd.room('#f3ead2', 560, 'wood', 'planks')
    a.rect(300, 980, 700, 420, '#c98a4b', '#7a4a22', 6, r=8)
    a.rect(324, 1004, 652, 372, '#3f6b55', False)
    a.line([(360, 1300), (520, 1300)], '#eef5ee', 6)
    a.line([(360, 1240), (600, 1240)], '#eef5ee', 6)
    a.line([(360, 1060), (470, 1060)], '#eef5ee', 6)
    a.rect(320, 990, 120, 14, '#ffffff', '#c9c9c9', 3)
    a.rect(60, 1020, 190, 280, '#fffaf0', '#c9b89a', 6)
    a.segments([((80, y), (230, y)) for y in (1260, 1220, 1180)], '#d6cbb5', 5)
    pr.desk(a, 810, 560, 380)
    pr.books(a, 650, 838, 3)
    s = Scene('classroom', a)
    f = s.front_art()
    f.rect(880, 838, 70, 90, '#3f8fd8', '#245a8c', 5, r=8)
    s.char('boy', 170, 420).char('woman', 520, 400, result='woman_clap')
    s.thing('clock', 'clock', 170, 1470, 170, prompt='The classroom clock is gone')
    s.thing('tick', 'tick', 800, 1130, 170, 210, prompt='Tick the right answer')
    s.thing('star', 'star', 155, 1090, 120, prompt='A gold star for the best')
    s.thing('pencil', 'pencil', 915, 1000, 26, 220, prompt='The pencil cup is empty')
    return s


@scene
def pantry():
    a = bd.room('#e8f1e4', 460, 'tiles', 'tiles')
    for y in (1110, 1330):
        pr.wall_shelf(a, 540, y, 860)
    pr.jar(a, 180, 872, 120, '#f5a742', '#e8553e')
    pr.jar(a, 300, 872, 90, '#e8553e', '#3f8fd8')
    pr.bottle(a, 460, 872, 150, '#7cc26a')
    pr.bottle(a, 560, 872, 120, '#9b7fd1')
    pr.jar(a, 860, 1132, 130, '#ffd25a', '#7cc26a')
    pr.jar(a, 200, 1352, 100, '#f48fb1', '#9b7fd1')
    pr.jar(a, 330, 1352, 120, '#7cc26a', '#ffd25a')
    s = Scene('pantry', a)
    s.char('cat', 260, 460).char('guy', 880, 400, result='guy_wave')
    s.thing('shelf', 'shelf', 480, 861, 760, 22, prompt='The bottom shelf fell down')
    s.thing('cheese', 'cheese', 330, 1215, 170, prompt='A wedge of cheese, please')
    s.thing('orange', 'orange', 640, 1200, 130, prompt='An orange for the shelf')
    s.thing('plate', 'plate', 720, 1445, 180, prompt='A plate for the top shelf', food='cake')
    return s


@scene
def bedroom():
    a = bd.room('#dfe7f6', 560, 'carpet', 'dots')
    pr.window_frame(a, 620, 1080, 300, 300, 'night')
    pr.curtain(a, 580, 1060, 90, 380, '#f48fb1')
    pr.curtain(a, 960, 1060, -90, 380, '#f48fb1')
    pr.bed(a, 380, 560, 560, '#3f8fd8', pillow=False)
    a.rect(760, 560, 170, 200, '#c98a4b', '#7a4a22', 6, r=8)
    a.rect(826, 760, 40, 90, '#ffd25a', '#c99a1c', 4)
    a.poly([(796, 850), (896, 850), (876, 930), (816, 930)], '#fff3b0', '#e0c35a', 5)
    s = Scene('bedroom', a)
    s.char('boy', 430, 700, result='wave').char('cat', 880, 870)
    s.thing('pillow', 'heart_pillow', 220, 800, 150, prompt='The bed needs a heart pillow')
    s.thing('picture', 'painting', 260, 1320, 280, 210, prompt='The picture is missing')
    s.thing('rail', 'bar', 770, 1462, 400, 18, prompt='The curtains need a rail', colour='#c98a4b')
    s.thing('moon', 'moon', 820, 1300, 96, prompt='No moon in the window tonight')
    return s


def bookcase(a, x0, x1, y0, rows=(760, 1000, 1240), colour='#a86f3a', skip=()):
    a.rect(x0 - 20, y0, x1 - x0 + 40, rows[-1] + 200 - y0, shade_(colour), None, 6)
    for i, y in enumerate(rows):
        if i in skip:
            continue
        a.rect(x0 - 20, y, x1 - x0 + 40, 22, colour, None, 5)
    for i, y in enumerate(rows):
        x = x0 + 10
        k = 0
        while x < x1 - 40:
            w = 30 + (k * 13) % 16
            hh = 120 + (k * 29) % 50
            a.rect(x, y + 22, w, hh, BOOK_COLOURS[(k + i) % len(BOOK_COLOURS)], None, 4, r=3)
            x += w + 6
            k += 1


BOOK_COLOURS = ('#e8553e', '#3f8fd8', '#ffd25a', '#7cc26a', '#9b7fd1', '#f48fb1', '#f5a742')


def shade_(c):
    from .svg import shade
    return shade(c, 0.25)


@scene
def library():
    a = bd.room('#efe3cf', 520, 'wood', 'stripes')
    bookcase(a, 560, 1000, 520, rows=(620, 860, 1100))
    pr.table(a, 300, 420, 380, 240, '#c98a4b')
    pr.chair(a, 120, 420, '#e8553e')
    s = Scene('library', a)
    s.char('woman', 470, 360, result='woman_wave').char('cat', 860, 1122)
    s.thing('book', 'book', 300, 718, 170, 90, prompt='A book for the table', colour='#e8553e')
    s.thing('globe', 'planet', 250, 1280, 150, prompt='The globe is missing', colour='#5bb8e0')
    s.thing('clock', 'clock', 780, 1470, 150, prompt='The library clock has gone')
    s.thing('shelf', 'shelf', 780, 1351, 440, 22, prompt='The top shelf is missing')
    return s


@scene
def musicroom():
    a = bd.room('#f4e1e8', 540, 'wood', 'dots')
    a.rect(600, 540, 400, 300, '#3a3a44', '#22222a', 6, r=10)
    a.rect(620, 800, 360, 60, '#ffffff', '#9aa6b2', 4)
    a.segments([((x, 804), (x, 856)) for x in range(650, 980, 30)], '#9aa6b2', 3)
    a.dots([(x, 840) for x in range(665, 980, 60)], 8, '#3a3a44')
    a.line([(160, 540), (230, 900)], '#8a97a6', 8)
    a.line([(300, 540), (230, 900)], '#8a97a6', 8)
    a.rect(110, 900, 240, 14, '#8a97a6', None, 4)
    s = Scene('musicroom', a)
    s.char('boy', 480, 440, result='wave').char('guy', 870, 440, result='guy_clap')
    s.thing('drum', 'drumhead', 230, 1060, 260, prompt='The drum has no drumhead')
    s.thing('triangle', 'music_triangle', 800, 1300, 180, prompt='The band needs a triangle')
    s.thing('record', 'record', 300, 1420, 180, prompt='A record for the wall')
    s.thing('flute', 'flute', 800, 960, 260, 26, prompt='A flute for the piano top')
    return s


@scene
def office():
    a = bd.room('#e6eef2', 520, 'carpet', 'plain')
    a.rect(80, 1100, 420, 320, '#c98a4b', '#7a4a22', 6, r=6)
    a.rect(100, 1120, 380, 280, '#e3c49a', False)
    a.dots([(140, 1380), (440, 1380)], 8, '#e8553e')
    pr.desk(a, 680, 520, 560)
    a.rect(660, 798, 40, 80, '#4a4f5c', None, 5)
    a.rect(600, 798, 160, 16, '#4a4f5c', None, 5, r=6)
    pr.plant(a, 930, 800, 0.8)
    s = Scene('office', a)
    s.char('woman', 330, 420, result='woman_b').char('cat', 900, 420)
    s.thing('screen', 'screen', 680, 1010, 300, 210, prompt='The computer has no screen')
    s.thing('note', 'sticky_note', 200, 1240, 110, prompt='A sticky note for the board')
    s.thing('tick', 'tick', 380, 1250, 110, 140, prompt='Tick the finished job')
    s.thing('lamp', 'lamp_globe', 860, 1440, 140, prompt='The ceiling light is gone')
    return s


@scene
def laundry():
    a = bd.room('#e3f0f6', 520, 'tiles', 'tiles')
    for x in (180, 480):
        a.rect(x - 130, 520, 260, 320, '#ffffff', '#9fb6cf', 6, r=18)
        a.rect(x - 110, 800, 120, 24, '#d5dde6', False, r=6)
        a.circle(x + 80, 812, 10, '#7cc26a', False)
    a.circle(480, 660, 88, '#dff3fb', '#9fb6cf', 6)
    a.poly([(700, 520), (980, 520), (1000, 700), (680, 700)], '#c98a4b', '#7a4a22', 6)
    a.segments([((700, y), (990, y)) for y in (580, 640)], '#a86f3a', 5)
    a.poly([(720, 700), (780, 760), (860, 720), (930, 770), (970, 700)], '#f48fb1', '#c2577f', 5, smooth=True)
    a.line([(620, 1380), (620, 1440)], '#8a97a6', 6)
    s = Scene('laundry', a)
    s.char('dog', 620, 380, scale=0.8)
    s.thing('door', 'porthole', 180, 660, 190, prompt='The washer has no door')
    s.thing('handle', 'basket_handle', 840, 800, 300, 150, prompt='The basket has no handle')
    s.thing('window', 'window', 330, 1280, 320, 240, prompt='The room has no window')
    s.thing('towel', 'towel', 820, 1300, 220, 150, prompt='A fresh towel for the hook')
    return s


@scene
def hospital():
    a = bd.room('#e4f3ee', 520, 'tiles', 'plain')
    a.rect(60, 520, 520, 40, '#b8c2cc', '#7d8a99', 5)
    a.rect(80, 560, 480, 140, '#ffffff', '#9fb6cf', 6, r=16)
    a.rect(80, 560, 30, 320, '#b8c2cc', '#7d8a99', 5)
    a.rect(120, 700, 140, 70, '#ffffff', '#9fb6cf', 5, r=24)
    a.rect(620, 980, 360, 260, '#4a4f5c', '#2c3038', 6, r=14)
    a.rect(644, 1004, 312, 212, '#1f3b33', False, r=6)
    a.rect(780, 520, 40, 460, '#9aa6b2', '#6b7785', 5)
    a.rect(940, 1500, 20, 60, '#8a97a6', None, 4)
    s = Scene('hospital', a)
    s.char('boy', 260, 700, result='wave').char('woman', 900, 380, result='woman_wave')
    s.thing('heartbeat', 'heartbeat', 800, 1110, 240, 140, prompt='The monitor shows no beat')
    s.thing('stethoscope', 'stethoscope', 950, 1420, 110, 150, prompt='Hang up the stethoscope')
    s.thing('sign', 'sign', 300, 1330, 260, 190, prompt='The hospital sign is missing', colour='#e8553e', icon='cross')
    s.thing('thermometer', 'thermometer', 104, 860, 24, 200, prompt='Take his temperature')
    return s


@scene
def sciencelab():
    a = bd.room('#e9eef6', 520, 'check', 'tiles')
    pr.counter(a, 40, 1040, 520, 300, '#b8c2cc', '#4a4f5c')
    a.rect(140, 844, 16, 160, '#9aa6b2', None, 4)
    a.rect(110, 1000, 80, 16, '#9aa6b2', None, 4, r=6)
    a.rect(600, 844, 100, 120, '#e3f2f8', '#7fa8c0', 5, r=8)
    a.rect(606, 850, 88, 60, '#f48fb1', False, r=6)
    pr.window_frame(a, 620, 1200, 320, 280, 'sky')
    s = Scene('sciencelab', a)
    s.char('guy', 160, 380, result='guy_clap').char('cat', 900, 380)
    s.thing('flask', 'flask', 420, 960, 200, 190, prompt='The experiment needs a flask', colour='#9b7fd1')
    s.thing('magnet', 'magnet', 820, 950, 170, 130, prompt='The paper clips need a magnet')
    s.thing('bubble', 'bubble', 420, 1240, 130, prompt='The potion makes a bubble')
    s.thing('tube', 'thermometer', 150, 1130, 26, 220, prompt='A test tube for the stand', colour='#7cc26a')
    return s


@scene
def museum():
    a = bd.room('#efe6f4', 520, 'check', 'plain')
    for x in (220, 780):
        a.rect(x - 110, 520, 220, 280, '#ffffff', '#b9b3c6', 6)
        a.rect(x - 130, 800, 260, 30, '#e8e1f0', '#b9b3c6', 5)
    a.rect(120, 1460, 840, 16, '#d6cbe0', False)
    a.rect(790, 1230, 180, 200, '#fffaf0', '#b9b3c6', 6)
    s = Scene('museum', a)
    s.char('woman', 500, 380, result='woman_clap').char('boy', 640, 400, result='wave')
    s.thing('crown', 'crown', 220, 920, 200, 110, prompt='The royal crown is gone')
    s.thing('fossil', 'fossil', 780, 950, 200, prompt='The fossil case is empty')
    s.thing('painting', 'painting', 470, 1240, 380, 280, prompt='The famous painting is gone', colour='#d9a441')
    s.thing('badge', 'badge', 880, 1330, 130, prompt='The sheriff star is gone')
    return s


@scene
def barbershop():
    a = bd.room('#fbeee0', 520, 'check', 'stripes')
    a.rect(280, 520, 30, 200, '#4a4f5c', None, 5)
    a.rect(170, 700, 250, 60, '#e8553e', '#9c3322', 6, r=16)
    a.rect(170, 740, 40, 230, '#e8553e', '#9c3322', 6, r=12)
    a.rect(600, 900, 420, 30, '#f4f1ea', '#9aa6b2', 5)
    pr.bottle(a, 660, 930, 110, '#3f8fd8')
    pr.bottle(a, 730, 930, 90, '#7cc26a')
    s = Scene('barbershop', a)
    s.char('guy', 330, 740 - 20, scale=0.7, result='guy_wave').char('woman', 760, 380, result='woman_wave')
    s.thing('mirror', 'mirror', 800, 1240, 300, prompt='The barber needs a mirror')
    s.thing('pole', 'barber_pole', 110, 1150, 60, 380, prompt='The shop has no barber pole')
    s.thing('sign', 'poster', 420, 1420, 300, 180, prompt='The price board is missing', colour='#3f8fd8', icon='star')
    return s


@scene
def toyshop():
    a = bd.room('#fdf1c9', 520, 'wood', 'stripes')
    for y in (900, 1200):
        pr.wall_shelf(a, 540, y, 920)
    a.rect(140, 922, 110, 110, '#7cc26a', '#4f8a3a', 5, r=10)
    a.circle(780, 990, 60, '#f48fb1', '#c2577f', 5)
    a.rect(560, 1222, 150, 70, '#e8553e', '#9c3322', 5, r=14)
    a.circle(590, 1222, 20, '#3a3a44', False)
    a.circle(680, 1222, 20, '#3a3a44', False)
    a.poly([(200, 1222), (360, 1222), (330, 1170 + 110), (230, 1170 + 110)], '#3f8fd8', '#245a8c', 5)
    a.rect(276, 1280, 8, 190, '#a86f3a', None, 3)
    a.circle(880, 1330, 50, '#9b7fd1', '#5f4a91', 5)
    a.circle(880, 1330, 14, '#5f4a91', False)
    a.rect(860, 1556, 40, 16, '#8a97a6', None, 4, r=6)
    s = Scene('toyshop', a)
    s.char('boy', 300, 420, result='wave').char('guy', 820, 400, result='guy_wave')
    s.thing('ball', 'beachball', 480, 990, 150, prompt='The toy shop has no ball')
    s.thing('dice', 'dice', 960, 972, 110, prompt='A big dice for the shelf')
    s.thing('sail', 'sail', 280, 1378, 130, 160, prompt='The toy boat needs a sail')
    s.thing('string', 'string', 880, 1470, 6, 170, prompt='The yo-yo has no string')
    return s


@scene
def cafe():
    a = bd.room('#f7e6d4', 520, 'check', 'stripes')
    pr.counter(a, 640, 1090, 520, 280, '#c98a4b', '#f4f1ea')
    pr.table(a, 260, 420, 220, 300, '#8a5a3b')
    a.line([(800, 1920), (800, 1560)], '#4a4f5c', 4)
    a.ellipse(800, 800, 90, 14, '#ffffff', '#b9c7d3', 4)
    s = Scene('cafe', a)
    f = s.front_art()
    f.poly([(236, 720), (296, 720), (288, 820), (244, 820)], '#f7b3be', '#c2577f', 5)
    s.char('woman', 540, 380, result='woman_wave').char('cat', 110, 380)
    s.thing('straw', 'straw', 272, 860, 16, 150, prompt='The milkshake needs a straw')
    s.thing('donut', 'donut', 800, 880, 130, prompt='A donut for the counter')
    s.thing('menu', 'chalkboard', 500, 1240, 360, 230, prompt='The cafe menu board is gone')
    s.thing('lamp', 'lamp_globe', 800, 1500, 110, prompt='The hanging lamp has no bulb')
    return s


@scene
def dining():
    a = bd.room('#eef1e0', 520, 'wood', 'planks')
    pr.table(a, 540, 420, 700, 340, '#a86f3a', '#ffffff')
    for x in (300, 780):
        pr.chair(a, x, 420, '#8a5a3b')
    s = Scene('dining', a)
    s.char('guy', 130, 380, result='guy_clap').char('woman', 950, 380, result='woman_clap')
    s.thing('plate', 'plate', 360, 830, 120, prompt='One place has no plate', food='egg')
    s.thing('candle', 'candle', 700, 860, 26, 140, prompt='Light a candle for dinner', colour='#ffffff')
    s.thing('painting', 'painting', 540, 1300, 400, 260, prompt='The dining room wall is bare')
    s.thing('bowl', 'bowl', 540, 815, 150, 80, prompt='The soup has no bowl', colour='#e8553e')
    return s


@scene
def sewingroom():
    a = bd.room('#f4e6f0', 520, 'wood', 'dots')
    a.rect(140, 980, 320, 320, '#9fd8f2', '#5fa8d0', 6, r=10)
    a.segments([((140, y), (460, y)) for y in (1060, 1140, 1220)], '#7fc3e3', 5)
    a.rect(780, 520, 20, 300, '#8a5a2e', None, 4)
    a.poly([(700, 820), (880, 820), (860, 1180), (720, 1180)], '#f5a742', '#c97a1c', 6)
    a.circle(790, 1230, 50, '#e3c49a', '#b98a5a', 5)
    pr.wall_shelf(a, 520, 1380, 240)
    a.rect(490, 1402, 60, 70, '#e8553e', '#9c3322', 5, r=8)
    a.rect(480, 1000, 8, 60, '#8a97a6', None, 3)
    s = Scene('sewingroom', a)
    s.char('woman', 300, 380, result='woman_wave').char('cat', 600, 380)
    s.thing('button', 'button', 790, 1060, 60, prompt='The coat is missing a button', colour='#e8553e')
    s.thing('stitch', 'zig_stitch', 300, 1060, 240, 80, prompt='Sew a zigzag on the quilt')
    s.thing('patch', 'heart', 300, 1230, 90, 86, prompt='The quilt needs a heart patch', colour='#f48fb1')
    s.thing('thread', 'thread', 520, 1230, 6, 320, prompt='The spool has no thread')
    return s


@scene
def lounge():
    a = bd.room('#f1e0cf', 520, 'wood', 'stripes')
    a.rect(320, 520, 440, 480, '#c0654a', '#8a4030', 6)
    a.rect(400, 520, 280, 300, '#3a2a26', '#22181a', 6, r=30)
    pr.campfire(a, 540, 540)
    pr.sofa(a, 160, 420, 300, '#7cc26a')
    a.rect(892, 520, 16, 440, '#4a4f5c', None, 4)
    a.rect(860, 520, 80, 20, '#4a4f5c', None, 4)
    s = Scene('lounge', a)
    s.char('cat', 860, 380).char('guy', 160, 420, scale=0.7, result='guy_wave')
    s.thing('mantel', 'shelf', 540, 1013, 500, 26, prompt='The fireplace needs a shelf')
    s.thing('painting', 'painting', 540, 1340, 340, 240, prompt='A picture above the fireplace')
    s.thing('garland', 'garland', 540, 1120, 400, 90, prompt='Hang a holiday garland')
    s.thing('lamp', 'lamp_globe', 900, 1010, 120, prompt='The floor lamp has no light')
    return s


@scene
def bikeshop():
    a = bd.room('#e8eef5', 500, 'tiles', 'tiles')
    pr.bicycle(a, 540, 380, '#3f8fd8', front=False, r=90)
    pr.wall_shelf(a, 300, 1150, 300)
    for x in (640, 820):
        a.circle(x, 1300, 70, None, '#3a3a44', 12)
    a.rect(856, 1080, 10, 30, '#8a97a6', None, 3)
    s = Scene('bikeshop', a)
    s.char('guy', 180, 380, result='guy_wave')
    s.thing('wheel', 'wheel', 690, 470, 180, prompt='The bike has no front wheel')
    s.thing('helmet', 'helmet', 300, 1210, 170, 84, prompt='A helmet for the shelf', colour='#7cc26a')
    s.thing('lock', 'horseshoe', 860, 1000, 100, 100, prompt='The bike lock is missing', colour='#e8553e')
    s.thing('sign', 'sign', 540, 1480, 280, 150, prompt='The repair shop has no sign', colour='#e8553e')
    return s


@scene
def petshop():
    a = bd.room('#eaf6e6', 520, 'tiles', 'plain')
    pr.table(a, 380, 420, 420, 300, '#c98a4b')
    a.rect(200, 720, 360, 300, '#e3f2f8', '#7fa8c0', 6, r=8)
    a.rect(206, 726, 348, 200, '#9fd8f2', False)
    pr.fish(a, 330, 820, 0.6, '#f5873a')
    pr.fish(a, 460, 870, 0.5, '#ffd25a', flip=True)
    a.segments([((x, 900), (x, 1150)) for x in range(700, 920, 36)], '#b8c2cc', 5)
    a.rect(690, 880, 240, 24, '#b8c2cc', '#7d8a99', 5)
    s = Scene('petshop', a)
    s.char('dog', 860, 380, flip=True).char('boy', 600, 380, result='wave').char('bird', 810, 904)
    s.thing('water', 'water', 380, 930, 340, 54, prompt='The fish tank has no water')
    s.thing('bowl', 'bowl', 400, 420, 170, 80, prompt='The dog has no bowl', colour='#3f8fd8')
    s.thing('cage', 'dome', 810, 1200, 250, 120, prompt='The bird cage has no top', colour='#b8c2cc')
    s.thing('ball', 'tennis_ball', 200, 440, 80, prompt='A ball for the puppy')
    return s


@scene
def postoffice():
    a = bd.room('#f6efe0', 520, 'wood', 'stripes')
    for i in range(4):
        for j in range(3):
            a.rect(640 + i * 100, 1300 + j * 80, 90, 70, '#c98a4b', '#7a4a22', 4)
    a.rect(620, 960, 300, 200, '#fffaf0', '#c9b89a', 6)
    s = Scene('postoffice', a)
    pr.counter(s.front_art(), -10, 620, 520, 260, '#3f8fd8', '#f4f1ea')
    s.char('woman', 300, 700, scale=0.7, result='woman_wave').char('guy', 860, 380, result='guy_wave')
    s.thing('letter', 'envelope', 450, 860, 150, 100, prompt='A letter for the post')
    s.thing('stamp', 'stamp', 860, 1100, 70, prompt='The big letter needs a stamp')
    s.thing('clock', 'clock', 200, 1330, 150, prompt='The post office clock is gone')
    s.thing('parcel', 'gift', 640, 450, 120, prompt='A parcel to send', colour='#c98a4b', ribbon='#e8553e')
    return s


@scene
def greenhouse():
    a = bd.room('#e6f4ea', 480, 'tiles', 'plain')
    a.segments([((x, 480), (x, 1920)) for x in range(0, 1100, 180)] + [((0, y), (1080, y)) for y in (900, 1320, 1740)], '#b8c9bc', 10)
    for x in (300, 760):
        a.rect(x - 200, 480, 400, 40, '#c98a4b', '#7a4a22', 5)
        a.rect(x - 180, 380, 20, 100, '#a86f3a', None, 4)
        a.rect(x + 160, 380, 20, 100, '#a86f3a', None, 4)
    pr.pot(a, 300, 520, 120)
    pr.pot(a, 760, 520, 120)
    pr.plant(a, 150, 520, 0.6)
    a.rect(752, 604, 16, 420, '#6aa84f', None, 4)
    s = Scene('greenhouse', a)
    s.char('woman', 540, 300, result='woman_wave')
    s.thing('stem', 'stem', 300, 740, 16, 220, prompt='The pot needs a sprout')
    s.thing('bloom', 'flower_face', 760, 1080, 130, prompt='The tall stem has no flower', colour='#f48fb1')
    s.thing('curl', 'tendril', 930, 1200, 140, prompt='The plant needs a curl')
    s.thing('sun', 'sun', 400, 1420, 160, prompt='Sunshine for the greenhouse')
    return s


@scene
def theatre():
    a = bd.room('#3a2a4a', 520, 'wood', 'plain')
    pr.curtain(a, -10, 520, 200, 1400, '#c0392b')
    pr.curtain(a, 1090, 520, -200, 1400, '#c0392b')
    a.rect(-10, 1460, 1100, 120, '#c0392b', '#8a2a1e', 6)
    a.glow(540, 760, 380, '#fff3b0', 0.35)
    a.line([(320, 1460), (320, 1380)], '#b8b0a0', 3)
    s = Scene('theatre', a)
    s.char('woman', 400, 400, result='woman_b').char('boy', 840, 400, result='wave')
    s.thing('mic', 'pole', 620, 650, 18, 320, prompt='The singer needs a stand', colour='#4a4f5c')
    s.thing('moon', 'moon', 320, 1290, 150, prompt='The stage needs a paper moon')
    s.thing('star', 'star', 760, 1270, 130, prompt='Hang a star over the stage')
    s.thing('rail', 'bar', 540, 1440, 800, 22, prompt='The curtain has no rail', colour='#ffd25a')
    return s


@scene
def cinema():
    a = bd.room('#2f2f45', 460, 'carpet', 'plain')
    for y, c in ((360, '#c0392b'), (480, '#a8302a')):
        for x in range(60, 1080, 160):
            a.rect(x, y - 160, 130, 170, c, '#6b1e1a', 5, r=20)
    a.rect(80, 920, 920, 600, '#1f1f30', False)
    s = Scene('cinema', a)
    f = s.front_art()
    f.poly([(875, 580), (925, 580), (935, 690), (865, 690)], '#e8553e', '#9c3322', 5)
    s.char('boy', 350, 400, result='wave').char('guy', 700, 400, result='guy_clap')
    s.thing('screen', 'screen', 540, 1220, 760, 480, prompt='The cinema has no screen', colour='#f4e1b8')
    s.thing('straw', 'straw', 900, 740, 16, 170, prompt='The drink needs a straw')
    s.thing('ticket', 'poster', 180, 760, 150, 100, prompt='He needs a ticket', colour='#ffd25a', icon='star')
    return s


@scene
def gym():
    a = bd.room('#e9e4f2', 500, 'wood', 'plain')
    a.segments([((x, 500), (x, 1500)) for x in range(620, 1080, 90)] + [((600, y), (1080, y)) for y in range(600, 1500, 120)], '#c98a4b', 12)
    a.rect(360, 500, 20, 240, '#4a4f5c', None, 4)
    a.rect(700, 500, 20, 240, '#4a4f5c', None, 4)
    s = Scene('gym', a)
    s.char('guy', 160, 380, result='guy_b').char('woman', 880, 380, result='woman_wave')
    s.thing('barbell', 'barbell', 540, 740, 440, 18, prompt='The weight rack has no barbell')
    s.thing('ball', 'beachball', 430, 440, 120, prompt='A ball for the gym')
    s.thing('rope', 'jump_rope', 300, 1130, 260, 200, prompt='A skipping rope for the wall')
    s.thing('clock', 'clock', 760, 1400, 150, prompt='The gym clock is gone')
    return s


@scene
def dentist():
    a = bd.room('#e3f4f7', 520, 'tiles', 'tiles')
    a.rect(160, 520, 40, 220, '#9aa6b2', None, 5)
    a.poly([(60, 740), (420, 740), (480, 820), (420, 860), (100, 860)], '#3f8fd8', '#245a8c', 6, smooth=True)
    a.line([(600, 1560), (600, 1300)], '#9aa6b2', 10)
    a.rect(640, 1000, 300, 380, '#ffffff', '#b9c7d3', 6)
    a.poly([(720, 1120), (720, 1290), (860, 1290), (860, 1120), (820, 1060), (790, 1120), (760, 1060)], '#ffffff', '#b9c7d3', 6, smooth=False)
    a.dots([(760, 1230), (820, 1230)], 10, '#3a2a26')
    a.rect(830, 760, 60, 100, '#7fd0f0', '#5fa8d0', 5, r=8)
    s = Scene('dentist', a)
    s.char('boy', 250, 860, scale=0.95, result='wave').char('woman', 560, 380, result='woman_wave')
    s.thing('smile', 'smile', 790, 1180, 80, 44, prompt='The poster tooth needs a smile')
    s.thing('lamp', 'lamp_globe', 600, 1230, 130, prompt='The dentist needs her lamp')
    s.thing('brush', 'brush', 860, 900, 24, 190, prompt='A toothbrush for the cup')
    s.thing('window', 'window', 260, 1340, 300, 220, prompt='The surgery has no window')
    return s


@scene
def toolshed():
    a = bd.room('#d9b38a', 500, 'wood', 'planks')
    a.rect(120, 1000, 440, 380, '#e3c49a', '#a8825a', 6)
    a.dots([(x, y) for x in range(150, 540, 40) for y in range(1030, 1370, 40)], 5, '#a8825a')
    for x in (220, 300, 380):
        a.rect(x - 20, 922, 40, 50, '#e8553e' if x != 300 else '#3f8fd8', None, 5, r=6)
    a.rect(860, 1260, 12, 30, '#8a97a6', None, 3)
    s = Scene('toolshed', a)
    s.char('guy', 420, 380, result='guy_wave').char('cat', 920, 380)
    s.thing('saw', 'saw', 340, 1180, 300, 80, prompt='The saw is missing')
    s.thing('coil', 'tendril', 860, 1150, 160, prompt='A coil of rope for the hook', colour='#c9a06a')
    s.thing('ladder', 'step_ladder', 760, 710, 280, 380, prompt='A step ladder to reach the top')
    s.thing('shelf', 'shelf', 300, 911, 300, 22, prompt='The paint pots have no shelf')
    return s


@scene
def breakfast():
    a = bd.room('#fff4dd', 520, 'check', 'tiles')
    pr.window_frame(a, 600, 1140, 320, 300, 'sky')
    pr.table(a, 500, 420, 620, 320, '#c98a4b', '#9fd8f2')
    a.ellipse(300, 748, 90, 14, '#ffffff', '#b9c7d3', 4)
    s = Scene('breakfast', a)
    f = s.front_art()
    f.poly([(712, 744), (768, 744), (762, 840), (718, 840)], '#ffc233', '#c99a1c', 5)
    s.char('boy', 150, 420, result='wave').char('woman', 930, 380, result='woman_wave')
    s.thing('toast', 'toast', 300, 810, 110, prompt='Breakfast needs toast')
    s.thing('straw', 'straw', 740, 860, 14, 140, prompt='The juice needs a straw')
    s.thing('sun', 'sun', 840, 1370, 90, prompt='Where is the morning sun?')
    s.thing('banana', 'banana', 520, 790, 150, 80, prompt='A banana for the fruit bowl')
    return s


@scene
def playroom():
    a = bd.room('#f6ecd9', 500, 'carpet', 'dots')
    pr.rug(a, 540, 400, 700, 160, '#7fd0f0')
    pr.chair(a, 760, 500, '#f48fb1')
    a.line([(760, 820), (760, 1100)], '#8a7a6a', 3)
    s = Scene('playroom', a)
    s.char('boy', 520, 380, result='wave').char('dog', 140, 380, scale=0.7)
    s.thing('block', 'block', 360, 450, 110, prompt='Build with one more block', colour='#7cc26a')
    s.thing('balloon', 'balloon', 760, 1180, 150, prompt='The string has no balloon', colour='#9b7fd1')
    s.thing('drum', 'drumhead', 700, 440, 120, prompt='A toy drum to play')
    s.thing('rainbow', 'rainbow', 420, 1300, 460, 230, prompt='Paint a rainbow on the wall')
    return s


@scene
def factory():
    a = bd.room('#dfe4ea', 480, 'tiles', 'plain')
    a.rect(-10, 560, 1100, 60, '#4a4f5c', '#2c3038', 5)
    a.dots([(x, 590) for x in range(30, 1080, 70)], 18, '#9aa6b2')
    a.rect(380, 620, 200, 200, '#b8c2cc', '#7d8a99', 6, r=16)
    a.rect(420, 820, 120, 100, '#b8c2cc', '#7d8a99', 6, r=20)
    a.dots([(450, 870), (510, 870)], 14, '#7fd0f0')
    a.segments([((x, 1500), (x, 1920)) for x in (300, 780)], '#9aa6b2', 12)
    s = Scene('factory', a)
    s.char('guy', 160, 380, result='guy_clap').char('cat', 880, 380)
    s.thing('gear', 'button', 780, 1040, 200, prompt='The machine is missing a gear', colour='#b8c2cc')
    s.thing('antenna', 'antenna', 480, 1020, 16, 140, prompt='The robot needs its antenna')
    s.thing('lamp', 'lamp_globe', 300, 1420, 110, prompt='The factory lamp has no bulb')
    s.thing('screen', 'screen', 780, 1380, 260, 170, prompt='The panel has no screen')
    return s


@scene
def clockshop():
    a = bd.room('#f2e6d6', 520, 'wood', 'stripes')
    a.rect(120, 520, 220, 700, '#8a5a3b', '#5a3a22', 6, r=14)
    a.rect(150, 560, 160, 380, '#d9b38a', '#a8825a', 5, r=8)
    a.rect(700, 1100, 260, 200, '#a86f3a', '#7a4a22', 6)
    a.rect(790, 1120, 80, 90, '#5a3a22', False, r=10)
    s = Scene('clockshop', a)
    s.char('guy', 520, 380, result='guy_wave')
    s.thing('face', 'clock', 230, 1080, 160, prompt='The tall clock has no face', colour='#ffd25a')
    s.thing('pendulum', 'rope', 230, 790, 14, 300, prompt='The clock has no pendulum', colour='#d9a441')
    s.thing('roof', 'roof', 830, 1380, 300, 140, prompt='The cuckoo clock has no roof', colour='#7a4a22')
    s.thing('bird', 'gull', 830, 990, 130, 90, prompt='The cuckoo has flown away', colour='#f5a742')
    return s


@scene
def aquarium():
    a = bd.room('#1f3b5a', 480, 'carpet', 'plain')
    a.rect(60, 560, 960, 900, '#7fd0f0', '#4f9ac0', 10, r=20)
    a.rect(70, 570, 940, 140, '#f3d9a4', False)
    for x in (180, 420, 880):
        a.line([(x, 700), (x + 16, 820), (x - 10, 940), (x + 8, 1040)], '#4f9a5a', 14, smooth=True)
    pr.fish(a, 700, 1000, 1.1, '#f5873a')
    pr.fish(a, 300, 1150, 0.8, '#ffd25a', flip=True)
    s = Scene('aquarium', a)
    s.char('boy', 150, 360, result='wave').char('guy', 800, 360, result='guy_wave')
    s.thing('water', 'water', 540, 1330, 880, 110, prompt='Fill the tank with water')
    s.thing('starfish', 'starfish', 620, 690, 110, prompt='A starfish on the tank floor')
    s.thing('shell', 'shell', 300, 680, 100, prompt='A shell for the sand')
    s.thing('jelly', 'jellyfish', 800, 1180, 160, 90, prompt='A jellyfish for the tank')
    return s


@scene
def bowling():
    a = bd.room('#2f3a5a', 520, 'wood', 'plain')
    a.poly([(380, -10), (700, -10), (620, 760), (460, 760)], '#e0b07a', '#a8825a', 6)
    for i, x in enumerate((500, 540, 580, 520, 560, 540)):
        y = 780 + (0 if i < 3 else 30 if i < 5 else 60)
        a.ellipse(x, y, 14, 32, '#ffffff', '#b9c7d3', 4)
    s = Scene('bowling', a)
    s.char('woman', 200, 380, result='woman_clap').char('boy', 880, 380, result='wave')
    s.thing('ball', 'button', 540, 440, 110, prompt='Roll a bowling ball', colour='#3f8fd8')
    s.thing('screen', 'screen', 540, 1250, 420, 260, prompt='The score screen is off')
    s.thing('light', 'lamp_globe', 220, 1500, 90, prompt='The lane light has gone out')
    s.thing('star', 'star', 860, 1450, 110, prompt='A star for the strike')
    return s


@scene
def noodlebar():
    a = bd.room('#f6e2c8', 520, 'wood', 'bricks')
    pr.counter(a, -10, 1090, 520, 250, '#a8302a', '#f4f1ea')
    a.line([(-10, 1500), (1090, 1500)], '#6b4226', 4)
    s = Scene('noodlebar', a)
    s.char('guy', 540, 780, scale=0.6, result='guy_wave')
    s.thing('bowl', 'bowl', 300, 830, 200, 110, prompt='The noodles need a bowl', colour='#ffffff')
    s.thing('noodles', 'noodle', 780, 900, 240, 80, prompt='Slurp! Draw the noodles')
    s.thing('chopsticks', 'bar', 300, 960, 220, 12, prompt='Chopsticks for the bowl', colour='#c98a4b')
    s.thing('lantern', 'lantern', 760, 1400, 120, prompt='The bar needs a paper lantern')
    return s


@scene
def pottery():
    a = bd.room('#efe4da', 520, 'wood', 'plain')
    pr.table(a, 300, 420, 320, 260, '#a86f3a')
    pr.wall_shelf(a, 760, 1150, 360)
    pr.pot(a, 680, 1172, 80, '#c0654a')
    pr.easel(a, 800, 420, 480)
    s = Scene('pottery', a)
    s.char('woman', 520, 380, result='woman_wave').char('cat', 130, 380)
    s.thing('vase', 'bowl', 300, 730, 160, 110, prompt='Shape a bowl on the wheel', colour='#d9a066')
    s.thing('brush', 'brush', 860, 1240, 24, 160, prompt='A paintbrush for the shelf')
    s.thing('painting', 'painting', 800, 770, 280, 210, prompt='The easel has no painting')
    s.thing('heart', 'heart', 300, 1300, 150, 140, prompt='Paint a heart on the wall', colour='#e8553e')
    return s
