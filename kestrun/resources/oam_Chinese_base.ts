<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Reason: Board load App error, it can not work normally, only accept maintenance class instructions!</source>
        <translation>原因：单板加载应用程序出错，无法正常工作，只接受维护类指令！</translation>
    </message>
    <message>
        <source>Reason:The flash of the Board has error and the board can not work normally, only accept maintenance class instructions (For example: Format FLASH,Download Firmware or Update Firmware)</source>
        <translation>原因：单板FLASH出错，无法正常工作，只接受维护类指令(例如：格式化FLASH、下载固件或更新固件)</translation>
    </message>
    <message>
        <source>Reason: The server does not allow multiple client connections with the same type. If there is a client connected to the server, when a new client with the same type connected to the server, the server disconnect the original connection and accepting the new connection request.</source>
        <translation>原因：服务器不允许同类型的多个客户端同时连接。已有客户端连接时，若同类型的新客户端连接服务器，服务器将断开原连接并接受新的连接请求。</translation>
    </message>
    <message>
        <source>Reason:Success</source>
        <translation>原因：成功</translation>
    </message>
    <message>
        <source>Reason:Invalid Parameter</source>
        <translation>原因：参数无效</translation>
    </message>
    <message>
        <source>Reasonv: Authorization fail</source>
        <translation>原因：鉴权失败</translation>
    </message>
    <message>
        <source>Reason:Channel is already occupied</source>
        <translation>原因：通道已被占用</translation>
    </message>
    <message>
        <source>Reason:Channel is not exsit</source>
        <translation>原因：通道不存在</translation>
    </message>
    <message>
        <source>Reason:The device has no the capability</source>
        <translation>原因：设备不具备该能力</translation>
    </message>
    <message>
        <source>Reason:The memory voice is not exist</source>
        <translation>原因：内存语音不存在</translation>
    </message>
    <message>
        <source>Reason:Can not open the file</source>
        <translation>原因：无法打开文件</translation>
    </message>
    <message>
        <source>Reason: Unknown file format</source>
        <translation>原因：未知文件格式</translation>
    </message>
    <message>
        <source>Reason:The DSP not support the data format</source>
        <translation>原因：DSP不支持该数据格式</translation>
    </message>
    <message>
        <source>Reason:The PRD is out of Service</source>
        <translation>原因：PRD已退出服务</translation>
    </message>
    <message>
        <source>Reason:The channel is out of service</source>
        <translation>原因：通道已退出服务</translation>
    </message>
    <message>
        <source>Reason:Connection between Play&amp;Record Device and StreamServer fails</source>
        <translation>原因：放录音设备与流媒体服务器之间连接失败</translation>
    </message>
    <message>
        <source>Reason:The channel is not recording</source>
        <translation>原因：通道未在录音</translation>
    </message>
    <message>
        <source>Reason:The channel is not playing</source>
        <translation>原因：通道未在放音</translation>
    </message>
    <message>
        <source>Reason:Can not create the file</source>
        <translation>原因：无法创建文件</translation>
    </message>
    <message>
        <source>Reason:The PRD is not exsit</source>
        <translation>原因：PRD不存在</translation>
    </message>
    <message>
        <source>Reason:No empty memory voice number</source>
        <translation>原因：无空闲内存语音号</translation>
    </message>
    <message>
        <source>Reason:The memory is not enough</source>
        <translation>原因：内存不足</translation>
    </message>
    <message>
        <source>Reason:Cache sound number is not available</source>
        <translation>原因：缓存语音号不可用</translation>
    </message>
    <message>
        <source>Reason:Cache sound number does not exist</source>
        <translation>原因：缓存语音号不存在</translation>
    </message>
    <message>
        <source>Reason:The DSP is not exist</source>
        <translation>原因：DSP不存在</translation>
    </message>
    <message>
        <source>Reason:The DSP is out of service</source>
        <translation>原因：DSP已退出服务</translation>
    </message>
    <message>
        <source>Reason:Specified conference number does not exist</source>
        <translation>原因：指定的会议号不存在</translation>
    </message>
    <message>
        <source>Reason:Parameter LstnrIdx is invalid(DEBUG Only)</source>
        <translation>原因：参数LstnrIdx无效(仅调试)</translation>
    </message>
    <message>
        <source>Reason: Parameter LstnrMsk is invalid (DEBUG Only)</source>
        <translation>原因：参数LstnrMsk无效(仅调试)</translation>
    </message>
    <message>
        <source>Reason:Channel is playing</source>
        <translation>原因：通道正在放音</translation>
    </message>
    <message>
        <source> Reason:Channel is recording</source>
        <translation> 原因：通道正在录音</translation>
    </message>
    <message>
        <source>Reason:Channel is in conference</source>
        <translation>原因：通道正在会议中</translation>
    </message>
    <message>
        <source>Reason:The system has no conf id</source>
        <translation>原因：系统无可用会议ID</translation>
    </message>
    <message>
        <source>Reason:Endian convert fail</source>
        <translation>原因：字节序转换失败</translation>
    </message>
    <message>
        <source>Reason:Send network message fail</source>
        <translation>原因：发送网络消息失败</translation>
    </message>
    <message>
        <source>Reason:The cache prompt is not belong to the APP</source>
        <translation>原因：缓存提示音不属于该应用</translation>
    </message>
    <message>
        <source>Reason: Wrong cache prompt state</source>
        <translation>原因：缓存提示音状态错误</translation>
    </message>
    <message>
        <source>Reason:The channel is not belong to the APP</source>
        <translation>原因：通道不属于该应用</translation>
    </message>
    <message>
        <source>Reason:Wrong conference state</source>
        <translation>原因：会议状态错误</translation>
    </message>
    <message>
        <source>Reason:The channel is not in conference state</source>
        <translation>原因：通道不在会议状态</translation>
    </message>
    <message>
        <source>Reason:Read file fail</source>
        <translation>原因：读文件失败</translation>
    </message>
    <message>
        <source>Reason:The network disconnected</source>
        <translation>原因：网络已断开</translation>
    </message>
    <message>
        <source>Reason:Write file fail</source>
        <translation>原因：写文件失败</translation>
    </message>
    <message>
        <source>Reason:File not exist or closed</source>
        <translation>原因：文件不存在或已关闭</translation>
    </message>
    <message>
        <source>Reason:Write WAVE file fail</source>
        <translation>原因：写WAVE文件失败</translation>
    </message>
    <message>
        <source>Reason:Invalid WAVE file format</source>
        <translation>原因：WAVE文件格式无效</translation>
    </message>
    <message>
        <source>Reason:The channel is not occupied</source>
        <translation>原因：通道未被占用</translation>
    </message>
    <message>
        <source>Reason:File seek operation fail</source>
        <translation>原因：文件定位操作失败</translation>
    </message>
    <message>
        <source>Reason:Get file info fail</source>
        <translation>原因：获取文件信息失败</translation>
    </message>
    <message>
        <source>Reason:Create APR pool fail</source>
        <translation>原因：创建APR内存池失败</translation>
    </message>
    <message>
        <source>Reason:Wrong state for cache voice</source>
        <translation>原因：缓存语音状态错误</translation>
    </message>
    <message>
        <source>Reason:Unknown Format</source>
        <translation>原因：未知格式</translation>
    </message>
    <message>
        <source>Reason:FIFO BUFFER is full</source>
        <translation>原因：FIFO缓冲区已满</translation>
    </message>
    <message>
        <source>Reason:Resample init fail</source>
        <translation>原因：重采样初始化失败</translation>
    </message>
    <message>
        <source>Reason:Not enough resample resource</source>
        <translation>原因：重采样资源不足</translation>
    </message>
    <message>
        <source>Reason: Not enough data in the file</source>
        <translation>原因：文件数据不足</translation>
    </message>
    <message>
        <source>Reason:Invalid file handle</source>
        <translation>原因：文件句柄无效</translation>
    </message>
    <message>
        <source>Reason:Unknown file format</source>
        <translation>原因：未知文件格式</translation>
    </message>
    <message>
        <source>Reason: Invalid Parameter</source>
        <translation>原因：参数无效</translation>
    </message>
    <message>
        <source>Reasonv: Call FILTER fail</source>
        <translation>原因：调用过滤器失败</translation>
    </message>
    <message>
        <source>Reason:The communication to PRD busy</source>
        <translation>原因：与PRD通信忙</translation>
    </message>
    <message>
        <source>Reason:The inner queue busy</source>
        <translation>原因：内部队列忙</translation>
    </message>
    <message>
        <source>Reason:The communication to PRD error</source>
        <translation>原因：与PRD通信出错</translation>
    </message>
    <message>
        <source>Reason:CN8478 Error</source>
        <translation>原因：CN8478错误</translation>
    </message>
    <message>
        <source>Reason:Octasic access error</source>
        <translation>原因：Octasic访问错误</translation>
    </message>
    <message>
        <source>Reason:Invalid state</source>
        <translation>原因：状态无效</translation>
    </message>
    <message>
        <source>Reason: Can not create the file</source>
        <translation>原因：无法创建文件</translation>
    </message>
    <message>
        <source>Reason:Channel is recording</source>
        <translation>原因：通道正在录音</translation>
    </message>
    <message>
        <source>Reason: Channel is playing</source>
        <translation>原因：通道正在放音</translation>
    </message>
    <message>
        <source>Reason:The cache is not exist</source>
        <translation>原因：缓存不存在</translation>
    </message>
    <message>
        <source>Reason:The PRD is out of service</source>
        <translation>原因：PRD已退出服务</translation>
    </message>
    <message>
        <source>Reason:The conference is not flexiable</source>
        <translation>原因：会议不可调整</translation>
    </message>
    <message>
        <source>Reason:Invalid cache voice index</source>
        <translation>原因：缓存语音索引无效</translation>
    </message>
    <message>
        <source>Reason: Invalid listener index</source>
        <translation>原因：监听者索引无效</translation>
    </message>
    <message>
        <source>Reason:Delete fail because of the cache voice is in use</source>
        <translation>原因：缓存语音正在使用，删除失败</translation>
    </message>
    <message>
        <source>Reason:The Channel is not exsit</source>
        <translation>原因：通道不存在</translation>
    </message>
    <message>
        <source>Reason:The conference is not exist</source>
        <translation>原因：会议不存在</translation>
    </message>
    <message>
        <source>Reason:Invalid parameter</source>
        <translation>原因：参数无效</translation>
    </message>
    <message>
        <source>Reason:The specified outgoing channel was occupied</source>
        <translation>原因：指定的出局通道已被占用</translation>
    </message>
    <message>
        <source>Reason: State error</source>
        <translation>原因：状态错误</translation>
    </message>
    <message>
        <source>Reason:FXO on-hook/off-hook fail</source>
        <translation>原因：FXO挂机/摘机失败</translation>
    </message>
    <message>
        <source>Reasonv:FXO on-hook/off-hook success</source>
        <translation>原因：FXO挂机/摘机成功</translation>
    </message>
    <message>
        <source>Reason:FXO on-hook/off-hook error</source>
        <translation>原因：FXO挂机/摘机错误</translation>
    </message>
    <message>
        <source>Reason:Command conflicts with the state error</source>
        <translation>原因：命令与当前状态冲突</translation>
    </message>
    <message>
        <source>Reason:Unknown error</source>
        <translation>原因：未知错误</translation>
    </message>
    <message>
        <source>Reason:FXS channel is feeding</source>
        <translation>原因：FXS通道正在馈电</translation>
    </message>
    <message>
        <source>Reason:FXS channel is ringing</source>
        <translation>原因：FXS通道正在振铃</translation>
    </message>
    <message>
        <source>Reason:Current ring array was fulled</source>
        <translation>原因：当前振铃队列已满</translation>
    </message>
    <message>
        <source>Reason: Set Link fail(from driver)</source>
        <translation>原因：设置链路失败(驱动返回)</translation>
    </message>
    <message>
        <source>Reason: Set loopback fail(from driver)</source>
        <translation>原因：设置环回失败(驱动返回)</translation>
    </message>
    <message>
        <source>Reason: Start SIP-stack error</source>
        <translation>原因：启动SIP协议栈出错</translation>
    </message>
    <message>
        <source>Reason: Resources busy</source>
        <translation>原因：资源忙</translation>
    </message>
    <message>
        <source>Reason: No Resources</source>
        <translation>原因：无可用资源</translation>
    </message>
    <message>
        <source>Reason: Set SDH board reference clock source error</source>
        <translation>原因：设置SDH板参考时钟源错误</translation>
    </message>
    <message>
        <source>Reason: Set Low-Order-Path LOOPBACK parameter error</source>
        <translation>原因：设置低阶通道环回参数错误</translation>
    </message>
    <message>
        <source>Reason: Set High-Order-Path LOOPBACK parameter error</source>
        <translation>原因：设置高阶通道环回参数错误</translation>
    </message>
    <message>
        <source>Reason: Set High-Order-Path-Multiplex parameter error</source>
        <translation>原因：设置高阶通道复用参数错误</translation>
    </message>
    <message>
        <source>Reason: Set Line-Multiplex parameter error</source>
        <translation>原因：设置线路复用参数错误</translation>
    </message>
    <message>
        <source>Reason: Set fiber interface parameter error</source>
        <translation>原因：设置光纤接口参数错误</translation>
    </message>
    <message>
        <source>Reason: Invalid netmask</source>
        <translation>原因：子网掩码无效</translation>
    </message>
    <message>
        <source>Reason: Invalid Ip address</source>
        <translation>原因：IP地址无效</translation>
    </message>
    <message>
        <source>Reason: The file is not exist</source>
        <translation>原因：文件不存在</translation>
    </message>
    <message>
        <source>Reason:Device is busy</source>
        <translation>原因：设备忙</translation>
    </message>
    <message>
        <source>Reason: Network error</source>
        <translation>原因：网络错误</translation>
    </message>
    <message>
        <source>Reason: The use is not exist</source>
        <translation>原因：用户不存在</translation>
    </message>
    <message>
        <source>Reason: Read FLASH fail</source>
        <translation>原因：读FLASH失败</translation>
    </message>
    <message>
        <source>Reason: Write FLASH fail</source>
        <translation>原因：写FLASH失败</translation>
    </message>
    <message>
        <source>Reason: The user is exist</source>
        <translation>原因：用户已存在</translation>
    </message>
    <message>
        <source>Reason: The device module is not exist</source>
        <translation>原因：设备模块不存在</translation>
    </message>
    <message>
        <source>Reason: Span type error</source>
        <translation>原因：中继类型错误</translation>
    </message>
    <message>
        <source>Reason:The specified reference clock source was not defined</source>
        <translation>原因：指定的参考时钟源未定义</translation>
    </message>
    <message>
        <source>Reason:No valid clock available in the specified reference clock source</source>
        <translation>原因：指定的参考时钟源中无有效时钟</translation>
    </message>
    <message>
        <source>Reason:One clock source was not defined in the clock priority table</source>
        <translation>原因：时钟优先级表中有时钟源未定义</translation>
    </message>
    <message>
        <source>Reason:One clock source was not unique in the clock priority table</source>
        <translation>原因：时钟优先级表中有时钟源重复</translation>
    </message>
    <message>
        <source>Reason: The M3GC unit does not exist</source>
        <translation>原因：M3GC单元不存在</translation>
    </message>
    <message>
        <source>Reason: No 3G board at this address</source>
        <translation>原因：该地址没有3G板</translation>
    </message>
    <message>
        <source>Reason: The 3G board is already assigned to this M3GC unit</source>
        <translation>原因：该3G板已分配给此M3GC单元</translation>
    </message>
    <message>
        <source>Reason: Invalid M3GC request</source>
        <translation>原因：无效的M3GC请求</translation>
    </message>
    <message>
        <source>Reason: The 3G board is not assigned to this M3GC unit</source>
        <translation>原因：该3G板未分配给此M3GC单元</translation>
    </message>
    <message>
        <source>Reason:No available promptid in dsp</source>
        <translation>原因：DSP中无可用提示音ID</translation>
    </message>
    <message>
        <source>Reason:Too more files opened</source>
        <translation>原因：打开的文件过多</translation>
    </message>
    <message>
        <source>Reason:File operation fail</source>
        <translation>原因：文件操作失败</translation>
    </message>
    <message>
        <source>Reason:The file handle is not belong to the APP</source>
        <translation>原因：文件句柄不属于该应用</translation>
    </message>
    <message>
        <source>Reason:Bad channel state</source>
        <translation>原因：通道状态错误</translation>
    </message>
    <message>
        <source>Reason: The function is not support</source>
        <translation>原因：不支持该功能</translation>
    </message>
    <message>
        <source>Reason: Route table delete fail</source>
        <translation>原因：路由表删除失败</translation>
    </message>
    <message>
        <source>Reason: No idle buffer</source>
        <translation>原因：无空闲缓冲区</translation>
    </message>
    <message>
        <source>Reason: Inner fatal error: Get module pointer fail</source>
        <translation>原因：内部致命错误：获取模块指针失败</translation>
    </message>
    <message>
        <source>Reason: The configuration is exist</source>
        <translation>原因：配置已存在</translation>
    </message>
    <message>
        <source>Reason: Upper entity config failed</source>
        <translation>原因：上层实体配置失败</translation>
    </message>
    <message>
        <source>Reason: Config fail</source>
        <translation>原因：配置失败</translation>
    </message>
    <message>
        <source>Reason: No idle d channel:Beyond the maximum number of the pri d channel</source>
        <translation>原因：无空闲D通道：超出PRI D通道最大数</translation>
    </message>
    <message>
        <source>Reason: Write configuration files fail</source>
        <translation>原因：写配置文件失败</translation>
    </message>
    <message>
        <source>Reason:state error</source>
        <translation>原因：状态错误</translation>
    </message>
    <message>
        <source>Reason: The PRD is exist</source>
        <translation>原因：PRD已存在</translation>
    </message>
    <message>
        <source>Reason: The PRD is not exist</source>
        <translation>原因：PRD不存在</translation>
    </message>
    <message>
        <source>Reason: The node is not exist</source>
        <translation>原因：节点不存在</translation>
    </message>
    <message>
        <source>Reason: The node is exist</source>
        <translation>原因：节点已存在</translation>
    </message>
    <message>
        <source>Reason: Invalid span type</source>
        <translation>原因：中继类型无效</translation>
    </message>
    <message>
        <source>Reason: Device busy</source>
        <translation>原因：设备忙</translation>
    </message>
    <message>
        <source>Reason: The D-channel is not exist</source>
        <translation>原因：D通道不存在</translation>
    </message>
    <message>
        <source>Reason: Channel was in active state</source>
        <translation>原因：通道处于激活状态</translation>
    </message>
    <message>
        <source>Reason: The D-channel is exist</source>
        <translation>原因：D通道已存在</translation>
    </message>
    <message>
        <source>Reason: Span is not exist</source>
        <translation>原因：中继不存在</translation>
    </message>
    <message>
        <source>Reason: Invalid board type</source>
        <translation>原因：无效的板类型</translation>
    </message>
    <message>
        <source>eason: Route table is full</source>
        <translation>原因：路由表已满</translation>
    </message>
    <message>
        <source>Reason: Invalid PRD number</source>
        <translation>原因：PRD号无效</translation>
    </message>
    <message>
        <source>Reason: Invalid port number</source>
        <translation>原因：端口号无效</translation>
    </message>
    <message>
        <source>Reason: The user is not exsit</source>
        <translation>原因：用户不存在</translation>
    </message>
    <message>
        <source>Reason: Invalid reference clock sources</source>
        <translation>原因：参考时钟源无效</translation>
    </message>
    <message>
        <source>Reason: Invalid other parameter</source>
        <translation>原因：无效的其他参数</translation>
    </message>
    <message>
        <source>Reason: Invalid module number</source>
        <translation>原因：模块号无效</translation>
    </message>
    <message>
        <source>Reason: Invalid span number</source>
        <translation>原因：中继号无效</translation>
    </message>
    <message>
        <source>Reason: Invalid board number</source>
        <translation>原因：无效的板号</translation>
    </message>
    <message>
        <source>Reason: Invalid node number</source>
        <translation>原因：无效的节点号</translation>
    </message>
    <message>
        <source>Reason: Start receive fax fail</source>
        <translation>原因：启动传真接收失败</translation>
    </message>
    <message>
        <source>Reason: Authorization fail</source>
        <translation>原因：鉴权失败</translation>
    </message>
    <message>
        <source>Reason: Dialogic IPM channel operation fail</source>
        <translation>原因：Dialogic IPM通道操作失败</translation>
    </message>
    <message>
        <source>Reason: Start send fax fail</source>
        <translation>原因：启动传真发送失败</translation>
    </message>
    <message>
        <source>Reason: Initialization state error</source>
        <translation>原因：初始化状态错误</translation>
    </message>
    <message>
        <source>Reason: Can not open the file</source>
        <translation>原因：无法打开文件</translation>
    </message>
    <message>
        <source>Reason: Invalid channel number</source>
        <translation>原因：通道号无效</translation>
    </message>
    <message>
        <source>Reason:channel is busy</source>
        <translation>原因：通道忙</translation>
    </message>
    <message>
        <source>Reason: time out.</source>
        <translation>原因：超时。</translation>
    </message>
    <message>
        <source>Reason: LinkLost.</source>
        <translation>原因：链路断开。</translation>
    </message>
    <message>
        <source>Reason: no SN</source>
        <translation>原因：没有可用的序列号</translation>
    </message>
    <message>
        <source>Reason: mc com send queue is full</source>
        <translation>原因：MC通信发送队列已满</translation>
    </message>
    <message>
        <source>Reason: not support</source>
        <translation>原因：不支持</translation>
    </message>
    <message>
        <source>Reason: Transaction Error</source>
        <translation>原因：事务错误</translation>
    </message>
    <message>
        <source>Reason: No gateway was setted</source>
        <translation>原因：未设置网关</translation>
    </message>
    <message>
        <source>Reason: Device not initialized</source>
        <translation>原因：设备未初始化</translation>
    </message>
    <message>
        <source>Reason: Underlying device return error</source>
        <translation>原因：底层设备返回错误</translation>
    </message>
    <message>
        <source>Reason: Get SESSION info fail</source>
        <translation>原因：获取会话信息失败</translation>
    </message>
    <message>
        <source>Reason: Set VOX attribute fail</source>
        <translation>原因：设置VOX属性失败</translation>
    </message>
    <message>
        <source>Reason: Set fax attribute fail</source>
        <translation>原因：设置传真属性失败</translation>
    </message>
    <message>
        <source>Reason: Set TOS fail</source>
        <translation>原因：设置TOS失败</translation>
    </message>
    <message>
        <source>Reason: Byte order conversion error</source>
        <translation>原因：字节序转换错误</translation>
    </message>
    <message>
        <source>Reason:Unknown Msg Type</source>
        <translation>原因：未知消息类型</translation>
    </message>
    <message>
        <source>Reason:Out of service</source>
        <translation>原因：退出服务</translation>
    </message>
    <message>
        <source>Reason: The module is not exist</source>
        <translation>原因：模块不存在</translation>
    </message>
    <message>
        <source>Reason: Error module number</source>
        <translation>原因：模块号错误</translation>
    </message>
    <message>
        <source>Reason: A client has been connected to the server, and the server does not allow multiple client connections with the same type.</source>
        <translation>原因：已有客户端连接到服务器，服务器不允许同类型的多个客户端同时连接。</translation>
    </message>
    <message>
        <source>Reason: Unknown error</source>
        <translation>原因：未知错误</translation>
    </message>
    <message>
        <source>Unknown error code[0X%1] please communication with varko corporation</source>
        <translation>未知错误码[0X%1]，请与瓦科公司联系</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>User stoped</source>
        <translation>用户停止</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Boot Failure[LOAD APP]</source>
        <translation>启动失败[加载应用程序]</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Reason: Refused by the MC: the node or board is not there or does not take this request</source>
        <translation>原因：被MC拒绝：节点或板不存在，或不接受此请求</translation>
    </message>
    <message>
        <source>Reason: The node&apos;s board debug flag (BrdsDbgFlag) is not enabled</source>
        <translation>原因：节点的板调试标志（BrdsDbgFlag）未启用</translation>
    </message>
    <message>
        <source>Reason: Refused by the MC with result %1 (0x%2)</source>
        <translation>原因：被MC拒绝，结果 %1 (0x%2)</translation>
    </message>
    <message>
        <source>Reason: Cancelled by the operator</source>
        <translation>原因：操作员已取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reason: Node %1 is no longer in the MC&apos;s node list: it was removed</source>
        <translation>原因：节点%1已不在MC的节点列表中：已被删除</translation>
    </message>
    <message>
        <source>Reason: %1 changed since this window read it (removed, replaced, a board gone or added, or the link lost); nothing was sent. Read it again first</source>
        <translation>原因：自本窗口读取以来%1已改变（被删除、被替换、板增减或链路中断），未发送任何内容。请先重新读取</translation>
    </message>
    <message>
        <source>Reason: %1 is no longer in the MC&apos;s list; nothing was sent</source>
        <translation>原因：%1已不在MC的列表中，未发送任何内容</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>节点%1</translation>
    </message>
    <message>
        <source>PRD %1</source>
        <translation>PRD %1</translation>
    </message>
    <message>
        <source>M3GC %1</source>
        <translation>M3GC %1</translation>
    </message>
    <message>
        <source>Boot Failure[TFFS ERROR]</source>
        <translation>启动失败[TFFS错误]</translation>
    </message>
    <message>
        <source>DSP chip fatal error</source>
        <translation>DSP芯片致命错误</translation>
    </message>
    <message>
        <source>DSP chip read error</source>
        <translation>DSP芯片读错误</translation>
    </message>
    <message>
        <source>DSP chip read and fatal error</source>
        <translation>DSP芯片读错误及致命错误</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Reason: not asked, as the MC had not answered an earlier request.</source>
        <translation>原因：未询问，因MC未应答此前的请求。</translation>
    </message>
</context>
</TS>
